#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// splitmix64, used to spread a 32-bit seed over the generator's state.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::SetSeed(uint32_t seed) {
    uint64_t x = seed;
    state[0] = SplitMix(x);
    state[1] = SplitMix(x);
}

// xoroshiro128+ : small, fast and the same everywhere.
uint32_t Random::NextUInt() {
    uint64_t s0 = state[0], s1 = state[1];
    uint64_t result = s0 + s1;
    s1 ^= s0;
    state[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
    state[1] = (s1 << 37) | (s1 >> 27);
    return uint32_t(result >> 32);
}

float Random::value() {
    // 2^24 + 1 evenly spaced values from 0 to 1 inclusive.
    uint32_t bits = NextUInt() % 16777217u;
    return float(double(bits) / 16777216.0);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(NextUInt() % span));
}

Random& Random::Current() { return World::Current().random; }

}  // namespace engine
