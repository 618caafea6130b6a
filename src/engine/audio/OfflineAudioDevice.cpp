/*
 * Turns elapsed seconds into a number of frames and has the mixer produce them in blocks on the
 * calling thread. AdvanceTo works out how many are due and MixFrames makes them, passing each
 * block to the WAV writer and the capture buffer when those are on.
 */
#include "engine/audio/OfflineAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

OfflineAudioDevice::OfflineAudioDevice(AudioMixer& mixer)
    : mixer(mixer), originFrame(mixer.MixedFrames()),
      block(std::make_unique<float[]>(size_t(kBlockFrames) * AudioMixer::kChannels)) {}

OfflineAudioDevice::~OfflineAudioDevice() = default;

void OfflineAudioDevice::AdvanceTo(double seconds) {
    // Written as a negated test so that NaN is turned away as well as zero and negative times.
    if (!(seconds > 0)) return;
    // Counted from the origin, not from the last call, so rounding does not add up over frames. At
    // 48000 Hz, 0.5 s is origin + 24000.
    const uint64_t target = originFrame + uint64_t(std::llround(seconds * AudioMixer::kSampleRate));
    const uint64_t now = mixer.MixedFrames();
    if (target > now) MixFrames(int64_t(target - now));
}

void OfflineAudioDevice::MixFrames(int64_t frames) {
    while (frames > 0) {
        // 2500 frames go out as 1024, 1024 and 452.
        const int n = int(std::min<int64_t>(frames, kBlockFrames));
        mixer.Mix(block.get(), n);
        if (wav.IsOpen() && !wav.Write(block.get(), n)) {
            Log::Error("Writing the audio recording failed; recording stopped");
            wav.Close();
        }
        if (capturing) captured.insert(captured.end(), block.get(), block.get() + size_t(n) * AudioMixer::kChannels);
        frames -= n;
    }
    mixer.Collect();
}

bool OfflineAudioDevice::StartRecording(const std::string& path, std::string* error) {
    return wav.Open(path, AudioMixer::kSampleRate, AudioMixer::kChannels, error);
}

void OfflineAudioDevice::StopRecording() { wav.Close(); }

void OfflineAudioDevice::SetCapturing(bool on) {
    // Switching on while already on keeps what was captured; switching off keeps it readable too.
    if (on && !capturing) {
        captured.clear();
        captureStart = int64_t(mixer.MixedFrames());
    }
    capturing = on;
}

void OfflineAudioDevice::ClearCapture() {
    captured.clear();
    captureStart = int64_t(mixer.MixedFrames());
}

}  // namespace engine
