#pragma once
// The device for headless runs and tests: nothing plays, the main thread mixes as the frame
// clock advances (AdvanceTo), and what was mixed can go to a WAV file or stay in memory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavWriter.h"

namespace engine {

class AudioMixer;

class OfflineAudioDevice : public AudioDevice {
public:
    // Mixes at most this many frames per Mix call, so one long frame does not need a big buffer.
    static constexpr int kBlockFrames = 1024;

    // Borrows `mixer`, which must outlive the device. The device's clock starts at the
    // mixer's current frame.
    explicit OfflineAudioDevice(AudioMixer& mixer);
    ~OfflineAudioDevice() override;

    void OnFrame(double secondsSinceStart) override { AdvanceTo(secondsSinceStart); }
    bool IsRealtime() const override { return false; }
    const char* Name() const override { return "offline"; }

    // Mixes until `seconds` of output (rounded to the nearest frame) have been mixed since the
    // device started. Never goes back.
    void AdvanceTo(double seconds);
    // Mixes exactly `frames` more frames.
    void MixFrames(int64_t frames);

    // Everything mixed from now on is appended to a 16-bit 48 kHz stereo WAV file. False (with
    // `error` filled) when the file cannot be created.
    bool StartRecording(const std::string& path, std::string* error = nullptr);
    void StopRecording();
    bool IsRecording() const { return wav.IsOpen(); }

    // Keeps every mixed frame (interleaved stereo floats) in memory while on. The first kept
    // frame is output frame CaptureStartFrame() of the mixer.
    void SetCapturing(bool on);
    const std::vector<float>& Captured() const { return captured; }
    int64_t CaptureStartFrame() const { return captureStart; }
    void ClearCapture();

private:
    AudioMixer& mixer;
    uint64_t originFrame;
    WavWriter wav;
    bool capturing = false;
    int64_t captureStart = 0;
    std::vector<float> captured;
    std::unique_ptr<float[]> block;
};

}  // namespace engine
