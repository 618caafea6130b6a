#include "game/GeneralAsset/Settings/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OfflineAudioDevice.h"
#include "engine/core/GameObject.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioSystem;

// A world with one source playing a steady 0.5 and the offline output kept, so the master
// volume can be read off what was mixed.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::MakeService(&SceneServices::audioManager, "AudioManager");
        auto* source = engine::GameObject::Create("tone")->AddComponent<engine::AudioSource>();
        source->SetClip(std::make_shared<engine::AudioClip>("dc", 48000, 1, std::vector<float>(48000 * 4, 0.5f)));
        source->SetLoop(true);
        source->Play();
        AudioSystem::Current().Offline()->SetCapturing(true);
    }
    // The last mixed left sample: the steady level after any glide of the mixer.
    float Output() const { return AudioSystem::Current().Offline()->Captured().end()[-2]; }
    float Master() const { return AudioSystem::Current().MasterVolume(); }

    testing_support::TestWorld world;
};

TEST_F(AudioManagerTest, AVoteForTheLevelInForceStartsNothing) {
    EXPECT_FALSE(AudioManager::SetVolume("Dialogue", 1.0f, 1));
    EXPECT_FALSE(AudioManager::instance()->IsRunning("CR_SetVolume"));
    world.Frames(2);
    EXPECT_FLOAT_EQ(Output(), 0.5f);
}

TEST_F(AudioManagerTest, GlidesFromOneToPointThreeInPointSevenSecondsOfScaledTime) {
    world->time.timeScale = 0.5f;  // scaled time: the glide takes 1.4 s of real time
    world.Frames(1);
    engine::RoutineHandle glide = AudioManager::SetVolume("Ad", 0.3f, 5);
    ASSERT_TRUE(glide);
    auto& s = AudioManager::statics();
    EXPECT_FLOAT_EQ(s.volume_target, 0.3f);
    // The first step ran at once, with this frame's scaled time.
    EXPECT_NEAR(s.volume, 1.0f - 1.0f / 120, 1e-5f);
    int frames = 0;
    while (s.volume != 0.3f && frames < 1000) {
        world.Frames(1);
        ++frames;
        EXPECT_FLOAT_EQ(Master(), s.volume_option * s.volume);  // the invariant, every frame
    }
    // 0.7 s of scaled time at 1/120 s per frame: 84 steps, the first taken in the call.
    EXPECT_NEAR(frames + 1, 84, 1);
    EXPECT_NEAR(Output(), 0.5f * 0.3f, 1e-6f);
    world.Frames(2);
    EXPECT_FALSE(glide.IsRunning());

    // Withdrawing the vote glides back up to the default 1.
    ASSERT_TRUE(AudioManager::CancelVolume("Ad"));
    world.Seconds(1.5);
    EXPECT_FLOAT_EQ(s.volume, 1.0f);
    EXPECT_NEAR(Output(), 0.5f, 1e-6f);
}

TEST_F(AudioManagerTest, OptionZeroMutesAtOnceWhileTheDuckingKeepsGliding) {
    AudioManager::SetVolume("Pause", 0.5f, 1);
    world.Frames(3);
    AudioManager::SetOption(0);
    EXPECT_EQ(Master(), 0.0f);
    world.Frames(1);
    EXPECT_EQ(Output(), 0.0f);  // the very next buffer is silent
    world.Seconds(1.0);
    EXPECT_FLOAT_EQ(AudioManager::statics().volume, 0.5f);  // reached underneath
    EXPECT_EQ(Output(), 0.0f);
    AudioManager::SetOption(0.75f);
    world.Frames(1);
    EXPECT_NEAR(Output(), 0.5f * 0.75f * 0.5f, 1e-6f);
}

TEST_F(AudioManagerTest, TheHighestAuthorityDecidesTheLevel) {
    AudioManager::SetVolume("Tutorial", 0.8f, 1);
    AudioManager::SetVolume("Ad", 0.0f, 10);
    world.Seconds(1.2);
    EXPECT_EQ(AudioManager::statics().volume, 0.0f);
    AudioManager::CancelVolume("Ad");
    world.Seconds(1.2);
    EXPECT_FLOAT_EQ(AudioManager::statics().volume, 0.8f);
}

}  // namespace
