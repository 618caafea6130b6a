#pragma once
// The World's audio service: one mixer and the device it plays through. Made on first use
// through the registry (world.registry.Get<engine::AudioSystem>(), or AudioSystem::Current())
// and offline from the start, so tests and headless runs never need a sound card; the game's
// window asks for the real device with OpenSystemDevice().
//
// Each frame (at the end of the frame) the offline device mixes up to the frame clock's
// unscaled time: the audio clock follows real time, not slow motion.
#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class World;
class AudioMixer;
class AudioDevice;
class OfflineAudioDevice;
class SdlAudioDevice;

class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current World's service (made on first use).
    static AudioSystem& Current();

    // Tries the system's default output. Without one (no sound card, no driver) logs a warning
    // and keeps playing offline; returns whether the real device is in use now.
    bool OpenSystemDevice();
    // The same without waiting for the sound server: the device opens on a thread of its own
    // while the game plays offline, and takes over at the end of the first frame after it is
    // ready (logged then, as OpenSystemDevice logs).
    void OpenSystemDeviceInBackground();
    // Back to the offline device (no-op when already offline).
    void CloseSystemDevice();
    bool IsOffline() const;
    // The offline device, or nullptr while a real device plays.
    OfflineAudioDevice* Offline();
    // "offline" or the driver's name.
    const char* DeviceName() const;

    // A new player on this service's mixer.
    AudioVoice CreateVoice() { return AudioVoice(mixer); }

    // The master output volume, 0..1 (1 at start).
    void SetMasterVolume(float volume);
    float MasterVolume() const;
    // The audio clock in seconds: output frames mixed so far / 48000.
    double DspTime() const;

    AudioMixer& Mixer() { return *mixer; }

    // Runs the device for this frame; the service calls it from its end-of-frame hook.
    void OnEndFrame();

private:
    void UseOffline();
    // Plays through `real` from now on, or says why there is none.
    bool Adopt(std::unique_ptr<SdlAudioDevice> real, const std::string& error);

    struct Opened {
        std::unique_ptr<SdlAudioDevice> device;
        std::string error;
    };

    World& world;
    int hookId = 0;
    std::shared_ptr<AudioMixer> mixer;
    std::unique_ptr<AudioDevice> device;
    OfflineAudioDevice* offline = nullptr;  // = device.get() while offline
    double deviceStartTime = 0;             // world's unscaled time when `device` started
    std::future<Opened> opening;            // a device being opened in the background
};

}  // namespace engine
