#pragma once
// Seeded randomness for the recipes: a small counter-based generator for placing things
// (spots, bubbles, leaves) and Perlin noise from stb_perlin for surfaces. Everything depends
// only on the seed, so every run paints the same bytes on every machine.
#include <cstdint>

namespace art {

// A splitmix64 stream: cheap, well mixed, and identical on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next();
    // Uniform in [0, 1).
    float Value();
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
    // Uniform integer in [0, n).
    int Below(int n);

private:
    uint64_t state;
};

// Perlin noise with a seed: the seed picks one of stb_perlin's 256 permutations and a depth
// offset, so different seeds give unrelated patterns.
class Noise {
public:
    explicit Noise(uint32_t seed);

    // Plain noise, about -1..1, with features of size 1.
    float At(float x, float y) const;
    // Fractal sum of `octaves` layers (lacunarity 2, gain 0.5), normalised to about -1..1.
    float Fbm(float x, float y, int octaves) const;
    // Fbm that tiles: texture coordinates u, v in 0..1 wrap seamlessly, `period` features across
    // (a power of two; each octave doubles it, capped at 256).
    float TiledFbm(float u, float v, int period, int octaves) const;
    // The same with separate periods across and up (both powers of two).
    float TiledFbm2(float u, float v, int periodU, int periodV, int octaves) const;

private:
    int perm;
    float depth;
};

// Cellular (Worley) noise: one random feature point per unit cell. `nearest` is the distance
// to the closest point, `edge` the gap to the second closest (0 on a border between cells);
// `id` is a random number in [0, 1) that names the nearest point's cell. Tiles every `period`
// cells when period > 0.
struct CellSample {
    float nearest = 0, edge = 0, id = 0;
};
CellSample Cells(float x, float y, uint32_t seed, int period = 0);

// Smooth Hermite step from 0 at `edge0` to 1 at `edge1` (edges may be reversed).
float SmoothStep(float edge0, float edge1, float x);
float Clamp01(float x);

}  // namespace art
