#pragma once
// Seeded random source. Deterministic on every platform: our own generator and our own
// conversions (the standard distributions differ between libraries).
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 1) { SetSeed(seed); }
    void SetSeed(uint32_t seed);

    uint32_t NextUInt();
    // Uniform in [0, 1]; both ends can come up.
    float value();
    // Uniform in [min, max] (floats, both ends possible).
    float Range(float min, float max);
    // Uniform integer in [min, max) ; min when max <= min.
    int Range(int min, int max);

    // The current World's source.
    static Random& Current();

private:
    uint64_t state[2] = {};
};

}  // namespace engine
