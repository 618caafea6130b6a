#pragma once
// The system's default audio output through SDL2, fed by the mixer from SDL's audio thread.
// SDL converts our 48 kHz stereo float to whatever the hardware wants.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioMixer;

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the default output device, paused. Returns nullptr with `error` filled when there
    // is none (no sound card, no audio driver). `mixer` must outlive the device. It touches SDL
    // only, never the mixer, so it may run off the main thread (a sound server can take a
    // tenth of a second to answer).
    static std::unique_ptr<SdlAudioDevice> OpenPaused(AudioMixer& mixer, std::string* error = nullptr);
    // On the thread that owns the mixer: hands the device the mixer's queue and lets the
    // callback run.
    void Start();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void OnFrame(double) override {}
    bool IsRealtime() const override { return true; }
    const char* Name() const override { return driverName.c_str(); }

private:
    SdlAudioDevice(AudioMixer& mixer, uint32_t id, std::string driverName);
    static void Callback(void* user, uint8_t* stream, int bytes);

    AudioMixer& mixer;
    uint32_t id;
    std::string driverName;
};

}  // namespace engine
