/*
 * Checks the sound effect player, one host object with ten audio sources that plays clips by name.
 * Initialize has to come before any Play, and a second call changes nothing. Each play takes the
 * last idle source, counting down from index 9, and is dropped silently when all ten are busy.
 * Clips of constant level let the offline device's captured output show how many voices were
 * mixed.
 */
#include "game/GeneralScripts/SE.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OfflineAudioDevice.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "game/Lib/Lib.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioSystem;

// A mono clip with every sample at the same level, so that n overlapping copies add up to n times
// that level wherever the mix is sampled.
engine::AudioClipPtr Steady(const char* name, float level, double seconds = 1.0) {
    return std::make_shared<engine::AudioClip>(name, 48000, 1, std::vector<float>(size_t(seconds * 48000), level));
}

// Reads the second to last captured value, so capturing must be on and a frame must have run
// before the call.
float LastSample() { return AudioSystem::Current().Offline()->Captured().end()[-2]; }

TEST(SE, PlaysNothingBeforeItIsInitialized) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    SE::Play("flip");
    EXPECT_TRUE(log.Contains("SE not initialized!"));
}

TEST(SE, InitializeMakesTenPlayersOnce) {
    testing_support::TestWorld world;
    SE::Initialize({Steady("flip", 0.1f)});
    // The second call brings a different clip, so the clip table shows which call took effect.
    SE::Initialize({Steady("other", 0.1f)});
    // instance() is used only once an SE is known to exist, so a missing one fails the assertion
    // below and is not dereferenced.
    engine::GameObject* host = engine::FindObjectOfType<SE>(true) ? &SE::instance()->gameObject() : nullptr;
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name, "SE");
    ASSERT_EQ(host->transform().childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(host->transform().GetChild(i)->gameObject().name, "SE_audio");
        EXPECT_NE(host->transform().GetChild(i)->gameObject().GetComponent<engine::AudioSource>(), nullptr);
    }
    EXPECT_EQ(SE::statics().clips.count("flip"), 1u);
    EXPECT_EQ(SE::statics().clips.count("other"), 0u);
}

TEST(SE, TheEleventhOverlappingEffectIsDropped) {
    testing_support::TestWorld world;
    SE::Initialize({Steady("point", 0.05f)});
    // Switched on before the frame runs, or there would be nothing for LastSample to read.
    AudioSystem::Current().Offline()->SetCapturing(true);
    testing_support::LogCapture log;
    for (int i = 0; i < 11; ++i) SE::Play("point");
    world.Frames(1);
    // Ten voices give 0.5 and eleven would give 0.55, far outside the tolerance.
    EXPECT_NEAR(LastSample(), 10 * 0.05f, 1e-6f);  // ten voices, not eleven
    EXPECT_TRUE(log.lines().empty());              // dropped without a word
    for (const auto& audio : SE::statics().audios) EXPECT_TRUE(audio->isPlaying());
}

TEST(SE, TakesTheLastIdlePlayerAndSetsVolumeAndPitch) {
    testing_support::TestWorld world;
    SE::Initialize({Steady("flip", 0.5f), Steady("slap", 0.5f)});
    auto& audios = SE::statics().audios;
    SE::PlayPV("flip", 1, 1.5f);
    EXPECT_TRUE(audios[9]->isPlaying());
    EXPECT_FLOAT_EQ(audios[9]->pitch(), 1.5f);
    EXPECT_EQ(audios[9]->clip()->Name(), "flip");
    // Player 9 is busy with the flip, so this one goes to 8. The volume is the one passed in,
    // while the pitch is picked between 0.8 and 1.2.
    SE::PlayRV("slap", 0.1f);
    EXPECT_TRUE(audios[8]->isPlaying());
    EXPECT_FLOAT_EQ(audios[8]->volume(), 0.1f);
    EXPECT_GE(audios[8]->pitch(), 0.8f);
    EXPECT_LE(audios[8]->pitch(), 1.2f);
    // A finished player is free again: the flip (1 s at pitch 1.5) is over after 0.7 s.
    world.Seconds(0.7);
    SE::Play("slap");
    // Player 9 last ran at pitch 1.5; Play has to set it back to 1 and not inherit it.
    EXPECT_FLOAT_EQ(audios[9]->pitch(), 1.0f);
    EXPECT_EQ(audios[9]->clip()->Name(), "slap");
}

TEST(SE, PitchOfPlayRStaysInRange) {
    testing_support::TestWorld world;
    // The clip lasts only 0.01 s so that players come free again during the loop; if they stayed
    // busy, later plays would be dropped and add no new pitch.
    SE::Initialize({Steady("star", 0.1f, 0.01)});
    // lo starts above the range and hi below it, so the first pitch seen replaces both.
    float lo = 2, hi = 0;
    for (int i = 0; i < 200; ++i) {
        SE::PlayR("star");
        for (const auto& audio : SE::statics().audios)
            if (audio->isPlaying()) {
                lo = std::min(lo, audio->pitch());
                hi = std::max(hi, audio->pitch());
            }
        world.Frames(1);
    }
    EXPECT_GE(lo, 0.8f);
    EXPECT_LE(hi, 1.2f);
    // The pitches must also spread out: a fixed pitch of 1 would pass the two range checks but
    // fail here.
    EXPECT_LT(lo, 0.85f);
    EXPECT_GT(hi, 1.15f);
}

TEST(SE, AnUnknownIdOrADuplicateNameIsReported) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    // The levels differ so that the first sample tells which of the two clips was kept.
    SE::Initialize({Steady("fail", 0.1f), Steady("fail", 0.2f)});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "two clips are named fail"));
    EXPECT_FLOAT_EQ(SE::statics().clips["fail"]->Samples()[0], 0.1f);  // the first stays
    SE::Play("applause");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no clip named applause"));
    for (const auto& audio : SE::statics().audios) EXPECT_FALSE(audio->isPlaying());
}

TEST(SE, TakesItsClipsFromTheAssetLibraryInOrder) {
    testing_support::TestWorld world;
    const auto folder = world.dataDir();
    for (const char* name : {"Button", "Disabled"}) {
        engine::WavWriter wav;
        ASSERT_TRUE(wav.Open((folder / (std::string(name) + ".wav")).string(), 48000, 1));
        const float samples[4] = {0.25f, 0.25f, 0.25f, 0.25f};
        wav.Write(samples, 4);
    }
    std::string error;
    auto lib = Lib::FromJson(R"({"audioClip": [{"id": "Button", "file": "Button.wav"},
                                               {"id": "Disabled", "file": "Disabled.wav"}]})",
                             {folder.string()}, error);
    ASSERT_TRUE(lib) << error;
    Lib::SetInstance(lib);
    // With no arguments the clips come from the current Lib instance, which is why it is set
    // first.
    SE::Initialize();
    ASSERT_EQ(SE::statics().clips.size(), 2u);
    EXPECT_EQ(SE::statics().clips["Disabled"]->Frames(), 4);
    SE::Play("Button");
    EXPECT_TRUE(SE::statics().audios[9]->isPlaying());
}

}  // namespace
