#pragma once
// Where the mixer's output goes. A device pulls buffers from an AudioMixer: a real one from its
// own thread (SdlAudioDevice), the offline one on the main thread as the frame clock advances
// (OfflineAudioDevice).
namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Called once a frame on the main thread with the unscaled seconds since the device started.
    virtual void OnFrame(double secondsSinceStart) = 0;
    // True when a thread of the device mixes by itself (the main thread must not call Mix).
    virtual bool IsRealtime() const = 0;
    // "offline", or the driver's device name.
    virtual const char* Name() const = 0;
};

}  // namespace engine
