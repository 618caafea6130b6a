/*
 * Checks how music votes choose the playing track, and how a track fades, loops and hands over
 * between its two players. Play and Stop change the votes held by BGM, which makes or fades out
 * BGMInstance children to match the winning vote. The tests step the world at 60 frames a second
 * and read the result from the instances and from the samples captured by an offline audio device.
 * Steady clips make the expected output a plain product of volumes, so a gap or a jump in level
 * shows up directly.
 */
#include "game/GeneralScripts/BGM.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OfflineAudioDevice.h"
#include "engine/core/GameObject.h"
#include "game/GeneralScripts/BGMInstance.h"
#include "support/LogCapture.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioSystem;

constexpr float kLevel = 0.5f;  // every test track is a steady 0.5, so output = 0.5 * player volumes

engine::AudioClipPtr Steady(const char* name, double seconds) {
    return std::make_shared<engine::AudioClip>(name, 48000, 1, std::vector<float>(size_t(seconds * 48000), kLevel));
}

class BGMTest : public ::testing::Test {
protected:
    void SetUp() override {
        bgm = testing_support::MakeService(&SceneServices::bgm, "BGM");
        // The loop runs from 10 to 60 s, and the clip lasts 70 s so that sound remains past the
        // loop end. The last number is the track's own volume factor.
        bgm->entries.push_back({"CookingTime", Steady("CookingTime", 70), 10, 60, 1});
        bgm->entries.push_back({"FryMe", Steady("FryMe", 70), 10, 60, 0.5f});
        bgm->entries.push_back({"NoLead", Steady("NoLead", 70), 0, 60, 1});
        // Capturing has to be on before frames are stepped, because the level helpers read from
        // the captured samples.
        AudioSystem::Current().Offline()->SetCapturing(true);
    }

    std::vector<BGMInstance*> Instances() const { return bgm->gameObject().GetComponentsInChildren<BGMInstance>(true); }
    // Null when no track is current. The pointer is not tracked, so tests that outlive the
    // instance hold an engine::Ref instead.
    BGMInstance* Current() const { return bgm->currentInstance.get(); }
    // Mean left output over the last mixed frame (1/60 s).
    float LastFrameLevel() const {
        const auto& c = AudioSystem::Current().Offline()->Captured();
        double sum = 0;
        // Samples are interleaved stereo: 1600 of them are 800 pairs, or 1/60 s at 48000 Hz, and a
        // step of 2 picks the left channel. At least one frame must have been captured.
        for (size_t i = c.size() - 1600; i < c.size(); i += 2) sum += c[i];
        return float(sum / 800);
    }
    float LastSample() const { return AudioSystem::Current().Offline()->Captured().end()[-2]; }
    // Steps one frame and returns the audio clock as it stood while that frame's routines ran.
    double Frame() {
        // Read before stepping, since the frame's own mixing moves the clock on.
        const double dsp = AudioSystem::Current().DspTime();
        world.Frames(1);
        return dsp;
    }

    testing_support::TestWorld world;
    BGM* bgm = nullptr;
};

// Uses no fixture, so no BGM host exists; Play and Stop each log one line.
TEST(BGMAndSE, LogWhenTheirHostsAreMissing) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    BGM::Play("CookingTime", 1);
    BGM::Stop();
    EXPECT_TRUE(log.Contains("BGM not initialized!"));
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(BGMTest, PlayingATrackTwiceMakesOneInstanceThatFadesIn) {
    BGM::Play("CookingTime", 1);
    BGM::Play("CookingTime", 1);
    ASSERT_EQ(Instances().size(), 1u);
    BGMInstance* track = Current();
    EXPECT_EQ(track->gameObject().name, "BGM_CookingTime");
    EXPECT_EQ(&track->gameObject().transform().parent()->gameObject(), &bgm->gameObject());
    world.Seconds(0.5);
    EXPECT_FLOAT_EQ(track->volume_raw, 1.0f);
    EXPECT_NEAR(LastSample(), kLevel * 0.7f, 1e-6f);  // BGM volume 0.7, track factor 1
}

TEST_F(BGMTest, AnEmptyIdStopFadesOutInATenthOfASecondAndRemovesTheObject) {
    BGM::Play("CookingTime", 1);
    world.Seconds(0.5);
    // The Ref turns false once the instance is destroyed, which is what ends the loop below.
    engine::Ref<BGMInstance> track = Current();
    BGM::Stop("");
    EXPECT_TRUE(track->isFadingOut);
    EXPECT_EQ(track->volume_target, 0.0f);
    int frames = 0;
    while (track && frames < 60) {
        world.Frames(1);
        ++frames;
    }
    // 1 -> 0 at 10 per second: 6 frames of 1/60 s, then the instance is gone.
    EXPECT_EQ(frames, 6);
    EXPECT_FALSE(track);
    EXPECT_TRUE(Instances().empty());
    world.Frames(1);
    EXPECT_EQ(LastFrameLevel(), 0.0f);
}

TEST_F(BGMTest, TheStopVoteSilencesAndItsWithdrawalBringsTheTrackBackFresh) {
    BGM::Play("CookingTime", 1);
    world.Seconds(0.5);
    engine::Ref<BGMInstance> first = Current();
    // Priority 5 outvotes the track's 1. The track's vote stays in place, so withdrawing STOP is
    // enough to bring it back.
    BGM::Play(std::make_shared<BGMProfile>("STOP", 5));
    world.Seconds(0.3);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Instances().empty());
    EXPECT_EQ(LastFrameLevel(), 0.0f);

    BGM::Stop("STOP");
    ASSERT_EQ(Instances().size(), 1u);
    BGMInstance* second = Current();
    EXPECT_EQ(second->id, "CookingTime");
    // One step at 10 per second is 10/60, about 0.17.
    EXPECT_LT(second->volume_raw, 0.2f);  // fading in from 0 (one step taken at once)
    world.Seconds(0.5);
    EXPECT_FLOAT_EQ(second->volume_raw, 1.0f);
}

TEST_F(BGMTest, ChangingTracksCrossesOverAndAnUnknownIdOnlyFadesOut) {
    BGM::Play("CookingTime", 1);
    world.Seconds(0.5);
    BGM::Play("FryMe", 2);
    // The old track is still fading out while the new one fades in, so both exist for a moment.
    EXPECT_EQ(Instances().size(), 2u);
    world.Seconds(0.3);
    ASSERT_EQ(Instances().size(), 1u);
    EXPECT_EQ(Current()->id, "FryMe");
    EXPECT_NEAR(LastSample(), kLevel * 0.7f * 0.5f, 1e-6f);  // the entry's factor 0.5

    // The unknown id wins with priority 3 and has nothing to play, so the result is silence
    // although lower votes remain.
    BGM::Play("Nonexistent", 3);
    world.Seconds(0.3);
    EXPECT_TRUE(Instances().empty());
}

TEST_F(BGMTest, StopByTagWithdrawsTheTaggedVotesOnly) {
    auto stage = std::make_shared<BGMProfile>("CookingTime", 1);
    stage->tag = "stage";
    auto menu = std::make_shared<BGMProfile>("FryMe", 2);
    menu->tag = "menu";
    BGM::Play(stage);
    BGM::Play(menu);
    BGM::StopByTag("menu");
    world.Seconds(0.3);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->id, "CookingTime");
    // An empty tag withdraws the "stage" vote too, although that vote has a tag.
    BGM::StopByTag("");
    world.Seconds(0.3);
    EXPECT_TRUE(Instances().empty());
}

TEST_F(BGMTest, ATrackReplayedWhileFadingOutKeepsPlaying) {
    // Leaving a stage and starting the next in the same frame: Stop, then Play of that track.
    BGM::Play("CookingTime", 1);
    world.Seconds(0.5);
    BGM::Stop();
    BGM::Play("CookingTime", 1);
    // Half a second is longer than the 0.1 s fade-out, so a fade left running would have removed
    // the track by now.
    world.Seconds(0.5);
    ASSERT_EQ(Instances().size(), 1u);
    EXPECT_FALSE(Current()->isFadingOut);
    EXPECT_NEAR(LastSample(), kLevel * 0.7f, 1e-6f);
}

// With a buffer of 1 s the second player starts at 9 when the first is at 59. Both reach their
// loop points together, 10 and 60, so the hand-over joins matching positions.
TEST_F(BGMTest, LoopsFromSixtyBackToTenWithAScheduledCrossFadeAndHandOver) {
    BGM::Play("CookingTime", 1);
    world.Seconds(0.2);
    BGMInstance* track = Current();
    const float v = track->GetAudioSourceVolume();
    EXPECT_FLOAT_EQ(track->buffer, 1.0f);
    // Jump close to the end: 57.9 s is a whole number of output frames, so positions land on
    // exact sixtieths of a second from here.
    track->current()->SetTime(57.9f);
    engine::AudioSource* first = track->current();
    engine::AudioSource* second = track->next();

    // At position 58 the next player is set to 9 and scheduled one second ahead.
    double scheduledAt = -1;
    float positionThen = 0;
    for (int i = 0; i < 20 && scheduledAt < 0; ++i) {
        const float before = track->currentTime;
        const double dsp = Frame();
        if (track->isScheduled) {
            scheduledAt = dsp;
            positionThen = before;
        }
    }
    ASSERT_GE(scheduledAt, 0);
    EXPECT_GE(positionThen, 58.0f);
    // The routine acts on the first frame at or past 58, at most 1/60 s late; the extra half frame
    // absorbs rounding.
    EXPECT_LT(positionThen, 58.0f + 1.5f / 60);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FLOAT_EQ(second->time(), 9.0f);
    EXPECT_EQ(second->volume(), 0.0f);

    // Sample-accurate start: once it runs, its position is 9 s plus the output mixed since the
    // scheduled frame.
    const uint64_t startFrame = uint64_t(std::llround((scheduledAt + 1.0) * 48000));
    // The first player is now near 59.2 and the second has run for about 0.2 s, still silent
    // because the cross-fade waits for 59.8.
    world.Seconds(1.2);
    const uint64_t mixed = AudioSystem::Current().Mixer().MixedFrames();
    ASSERT_GT(mixed, startFrame);
    EXPECT_NEAR(second->time(), 9.0 + double(mixed - startFrame) / 48000, 1e-6);

    // Cross-fade while the current position runs from 59.8 to 60, then the hand-over.
    int fadeFrames = 0;
    bool handedOver = false;
    for (int i = 0; i < 120 && !handedOver; ++i) {
        const float before = track->currentTime;  // what this frame's cross-fade step sees
        world.Frames(1);
        if (track->currentIndex == 1) {
            handedOver = true;
            break;
        }
        if (before >= 59.8f) {
            ++fadeFrames;
            // At 59.9, for example, f is 0.5 and each player has half of v.
            const float f = std::min(1.0f, (before - 59.8f) / 0.2f);
            EXPECT_NEAR(second->volume(), v * f, 1e-5f);
            EXPECT_NEAR(first->volume() + second->volume(), v, 1e-5f);
        } else {
            EXPECT_EQ(second->volume(), 0.0f);
        }
    }
    ASSERT_TRUE(handedOver);
    EXPECT_GE(fadeFrames, 10);  // about 12 frames in 0.2 s
    EXPECT_EQ(track->current(), second);
    EXPECT_FLOAT_EQ(second->volume(), v);
    EXPECT_EQ(first->volume(), 0.0f);
    EXPECT_FALSE(track->isScheduled);
    EXPECT_NEAR(track->currentTime, 10.0f, 0.05f);

    // No gap and no level jump anywhere from 58 s through the hand-over: the two players'
    // levels always add up to the track's level.
    const auto& captured = AudioSystem::Current().Offline()->Captured();
    // Turns the scheduling time into an index: seconds since the capture began, times 48000
    // frames, times 2 channels. The result is even, so the loop reads the left channel.
    const size_t from = size_t((scheduledAt - AudioSystem::Current().Offline()->CaptureStartFrame() / 48000.0) * 48000) * 2;
    for (size_t i = from; i < captured.size(); i += 2) ASSERT_NEAR(captured[i], kLevel * v, 1e-4f) << i;
}

TEST_F(BGMTest, WithLoopStartZeroTheNextPassStartsAtTheLoopEndWithoutCrossFade) {
    BGM::Play("NoLead", 1);
    world.Seconds(0.2);
    BGMInstance* track = Current();
    EXPECT_EQ(track->buffer, 0.0f);
    track->current()->SetTime(57.9f);
    engine::AudioSource* second = track->next();
    double scheduledAt = -1;
    for (int i = 0; i < 20 && scheduledAt < 0; ++i) {
        const double dsp = Frame();
        if (track->isScheduled) scheduledAt = dsp;
    }
    ASSERT_GE(scheduledAt, 0);
    EXPECT_EQ(second->time(), 0.0f);
    // With no buffer the start lies two seconds after position 58, exactly at the loop end of 60.
    const uint64_t startFrame = uint64_t(std::llround((scheduledAt + 2.0) * 48000));
    while (track->currentIndex == 0 && AudioSystem::Current().DspTime() < scheduledAt + 3) {
        world.Frames(1);
        // Asked again because the frame just run may have handed over, after which the second
        // player is audible.
        if (track->currentIndex == 0) {
            EXPECT_EQ(second->volume(), 0.0f);
        }
    }
    EXPECT_EQ(track->current(), second);
    // Moves the mixer past startFrame; the subtraction below is unsigned and would wrap if it were
    // not.
    world.Frames(3);
    const uint64_t mixed = AudioSystem::Current().Mixer().MixedFrames();
    EXPECT_NEAR(second->time(), double(mixed - startFrame) / 48000, 1e-6);
}

TEST_F(BGMTest, ShiftVolumeAndSetPitchReachTheCurrentTrack) {
    BGM::Play("CookingTime", 1);
    world.Seconds(0.3);
    BGM::ShiftVolume(0.5f);
    world.Seconds(0.3);
    EXPECT_FLOAT_EQ(Current()->volume_raw, 0.5f);
    EXPECT_NEAR(LastSample(), kLevel * 0.7f * 0.5f, 1e-6f);
    BGM::SetPitch(1.5f);
    // Both players take the pitch at once, so it still holds after a hand-over.
    EXPECT_FLOAT_EQ(Current()->audios()[0]->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(Current()->audios()[1]->pitch(), 1.5f);
    EXPECT_EQ(BGM::GetClip("FryMe")->Name(), "FryMe");
    EXPECT_EQ(BGM::GetEntry("Missing"), nullptr);
}

}  // namespace
