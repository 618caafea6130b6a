#pragma once
// One WAV sample to float in [-1, 1]: shared by the whole-file decoder and the streaming reader,
// so both give the same samples. `bits` is 8, 16, 24 or 32; `isFloat` with 32 bits.
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine::audio_internal {

inline uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline float WavSample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float v;
        const uint32_t raw = ReadU32(p);
        std::memcpy(&v, &raw, 4);
        return std::isfinite(v) ? v : 0.0f;  // a NaN or an infinity would poison the whole mix
    }
    if (bits == 8) return (float(p[0]) - 128.0f) / 128.0f;
    if (bits == 16) return float(int16_t(ReadU16(p))) / 32768.0f;
    if (bits == 24) {
        const int32_t s = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
        return float(s) / 8388608.0f;
    }
    return float(double(int32_t(ReadU32(p))) / 2147483648.0);
}

}  // namespace engine::audio_internal
