/*
 * Runs the audio system and its sources inside a TestWorld, first offline, then on SDL devices.
 * Offline, stepping frames moves the audio clock by 1/60 s per frame, so times and sample counts
 * can be computed in advance. Once a device is open, mixing follows real time on another thread,
 * and the tests poll against a deadline instead. Tests that open a device set the SDL driver
 * through ScopedEnv before creating the world, so the variable also outlasts the world.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OfflineAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

// A constant level instead of a wave lets one sample tell whether the tone is sounding and how
// loud. The length is in frames at 48 kHz: 0.25 s gives 12000.
std::shared_ptr<const AudioClip> Tone(double seconds, float value = 0.5f) {
    return std::make_shared<AudioClip>("tone", 48000, 1, std::vector<float>(size_t(seconds * 48000), value));
}

// Restores an environment variable when the test is done with it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied before setenv runs, because that call may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) previous = old, hadValue = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // The flag separates a variable that was unset from one set to an empty string, which the
        // saved text alone could not do.
        if (hadValue) setenv(name, previous.c_str(), 1);
        else unsetenv(name);
    }

private:
    // The pointer is kept, not the text, so the name must outlive this object; the tests pass
    // string literals.
    const char* name;
    std::string previous;
    bool hadValue = false;
};

TEST(AudioSystem, IsOfflineAndFollowsTheUnscaledFrameClock) {
    testing_support::TestWorld world;
    auto& audio = world->registry.Get<AudioSystem>();
    EXPECT_TRUE(audio.IsOffline());
    EXPECT_STREQ(audio.DeviceName(), "offline");
    world->time.timeScale = 0.2f;  // slow motion does not slow the audio clock
    // 60 frames are one second. Had the clock followed the scaled time, it would read 0.2 s.
    world.Frames(60);
    EXPECT_NEAR(audio.DspTime(), 1.0, 1.0 / 48000);
    EXPECT_EQ(&AudioSystem::Current(), &audio);
}

TEST(AudioSystem, RecordsWhatItMixedToAWavFile) {
    testing_support::TestWorld world;
    auto& audio = AudioSystem::Current();
    auto path = world.dataDir() / "out.wav";
    ASSERT_TRUE(audio.Offline()->StartRecording(path.string()));
    auto* object = engine::GameObject::Create("speaker");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(Tone(0.25));
    source->Play();
    world.Frames(30);
    // Recording stops before the file is loaded, so the reader finds it finished.
    audio.Offline()->StopRecording();
    auto recorded = AudioClip::Load(path.string());
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->Frames(), 24000);  // half a second at 48 kHz
    // The recording is interleaved stereo, hence the factor 2. Frame 1000 lies inside the tone's
    // 12000 frames and frame 13000 after them.
    EXPECT_NEAR(recorded->Samples()[2 * 1000], 0.5f, 0.001f);
    EXPECT_EQ(recorded->Samples()[2 * 13000], 0.0f);  // the tone ended at 0.25 s
}

TEST(AudioSystem, WithoutASoundCardItWarnsAndStaysOffline) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    auto& audio = AudioSystem::Current();
    EXPECT_FALSE(audio.OpenSystemDevice());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No audio device"));
    EXPECT_TRUE(audio.IsOffline());
    // Six frames are 0.1 s: after the failed open, the offline clock must still advance with the
    // frames.
    world.Frames(6);
    EXPECT_NEAR(audio.DspTime(), 0.1, 1.0 / 48000);
}

TEST(AudioSystem, ARealDeviceMixesOnItsOwnThread) {
    // SDL's "dummy" driver consumes audio at real-time pace without hardware.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    testing_support::TestWorld world;
    auto& audio = AudioSystem::Current();
    ASSERT_TRUE(audio.OpenSystemDevice());
    EXPECT_FALSE(audio.IsOffline());
    // The offline device is gone while a system device plays, so code that wants to record must
    // check this pointer for null.
    EXPECT_EQ(audio.Offline(), nullptr);
    auto* source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(Tone(0.05));
    source->Play();
    // Playback now follows real time, so the test polls. The limit of 2 s is ample for a 0.05 s
    // tone and keeps a stuck device from hanging the run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (source->isPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(source->isPlaying());  // played out without any frame being stepped
    EXPECT_GT(audio.DspTime(), 0.04);
    audio.CloseSystemDevice();
    EXPECT_TRUE(audio.IsOffline());
}

TEST(AudioSystem, ADeviceOpenedInTheBackgroundTakesOverAtAFramesEnd) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    auto& audio = AudioSystem::Current();
    audio.OpenSystemDeviceInBackground();
    audio.OpenSystemDeviceInBackground();  // one device only
    EXPECT_TRUE(audio.IsOffline());        // until a frame ends with the device ready
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.IsOffline() && std::chrono::steady_clock::now() < deadline) {
        // Stepping frames is part of the wait: the handover happens at a frame's end, so sleeping
        // alone would leave the system offline however long the device had been ready.
        world.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(audio.IsOffline());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Audio plays through dummy"));
    audio.CloseSystemDevice();
    EXPECT_TRUE(audio.IsOffline());
}

TEST(AudioSystem, ABackgroundOpenWithoutASoundCardWarnsAndStaysOffline) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    auto& audio = AudioSystem::Current();
    audio.OpenSystemDeviceInBackground();
    // Closing before the answer came drops the pending device; asking again waits for it.
    audio.CloseSystemDevice();
    audio.OpenSystemDeviceInBackground();
    // This call settles the pending open, so the failure and its warning are known here before a
    // frame is stepped.
    EXPECT_FALSE(audio.OpenSystemDevice());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No audio device"));
    EXPECT_TRUE(audio.IsOffline());
    world.Frames(6);
    EXPECT_NEAR(audio.DspTime(), 0.1, 1.0 / 48000);
}

TEST(AudioSource, PlaysThroughTheWorldsMixerAndStopsWhenDeactivated) {
    testing_support::TestWorld world;
    auto* object = engine::GameObject::Create("speaker");
    auto* source = object->AddComponent<AudioSource>();
    // The tone outlasts the half second stepped below, so when the source stops, deactivation is
    // the cause and not the clip's end.
    source->SetClip(Tone(2.0));
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Capturing starts after the deactivation, so the warning must come from the Play call that
    // follows.
    testing_support::LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "disabled audio source"));
}

TEST(AudioSource, PlayOnAwakeStartsWhenEnabledAndCopiesKeepSettingsNotPlayback) {
    testing_support::TestWorld world;
    auto* object = engine::GameObject::Create("sizzle");
    // The object is switched off before the source is added, so clip and settings are in place
    // when SetActive(true) first enables it and playOnAwake takes effect.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(Tone(1.0));
    source->SetLoop(true);
    source->SetPitch(1.5f);
    source->playOnAwake = true;
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());

    // Cleared before copying: otherwise the copy could start by itself on being enabled, and its
    // silence would no longer show that playback is not copied.
    source->playOnAwake = false;
    auto* copyObject = engine::Instantiate(*object);
    auto* copy = copyObject->GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    // The copy refers to the same clip object, so instantiating does not duplicate the samples.
    EXPECT_EQ(copy->clip(), source->clip());
    EXPECT_TRUE(copy->loop());
    EXPECT_FLOAT_EQ(copy->pitch(), 1.5f);
    EXPECT_FALSE(copy->isPlaying());
}

}  // namespace
