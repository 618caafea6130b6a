// Any bytes as an audio clip file. Decoding either fails with a reason or gives a mono or stereo
// clip at a sane rate whose every sample is finite, and never more audio than the bytes can hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto clip = engine::AudioClip::Decode(std::span<const uint8_t>(data, size), "fuzz", &error);
    if (!clip) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (clip->Channels() != 1 && clip->Channels() != 2) __builtin_trap();
    if (clip->SampleRate() <= 0 || clip->SampleRate() > 384000) __builtin_trap();
    // WAV holds at least one byte a sample; a Vorbis packet of a byte or more at most 4096 frames.
    if (size_t(clip->Frames()) > size * 4096) __builtin_trap();
    const bool isOgg = size >= 4 && data[0] == 'O' && data[1] == 'g' && data[2] == 'g' && data[3] == 'S';
    if (!isOgg && size_t(clip->Frames()) * size_t(clip->Channels()) > size) __builtin_trap();
    for (int64_t i = 0; i < clip->Frames() * clip->Channels(); ++i)
        if (!std::isfinite(clip->Samples()[i])) __builtin_trap();
    return 0;
}
