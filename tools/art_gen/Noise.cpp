/*
 * Turns a seed into repeatable randomness in three forms: a stream of numbers, layered Perlin
 * noise and scattered cell points. The stream carries state, so its values depend on the order of
 * calls, while noise and cells depend on position and seed alone and can be sampled pixel by pixel
 * in any order. The tiling variants wrap lattice coordinates rather than blending edges.
 */
#include "Noise.h"

#include <algorithm>
#include <cmath>

#include <stb_perlin.h>

namespace art {

uint64_t Rng::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::Value() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot reach 1.
    return float(Next() >> 40) / float(1ull << 24);
}

int Rng::Below(int n) {
    // A range of zero or less gives 0 without advancing the stream.
    return n <= 0 ? 0 : int(Next() % uint64_t(n));
}

// Seed 1000 is 3 * 256 + 232, so it gives permutation 232 and depth 3.37.
Noise::Noise(uint32_t seed) : perm(int(seed & 255u)), depth(float((seed >> 8) % 97u) + 0.37f) {}

float Noise::At(float x, float y) const {
    return stb_perlin_noise3_seed(x, y, depth, 0, 0, 0, perm);
}

float Noise::Fbm(float x, float y, int octaves) const {
    float sum = 0, amp = 1, norm = 0, f = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave reads its own depth; on a shared slice the layers would line up around the
        // origin.
        sum += amp * stb_perlin_noise3_seed(x * f, y * f, depth + float(i) * 1.7f, 0, 0, 0, perm);
        norm += amp;
        amp *= 0.5f;
        f *= 2.0f;
    }
    return norm > 0 ? sum / norm * 1.4f : 0.0f;
}

float Noise::TiledFbm(float u, float v, int period, int octaves) const {
    return TiledFbm2(u, v, period, period, octaves);
}

float Noise::TiledFbm2(float u, float v, int periodU, int periodV, int octaves) const {
    float sum = 0, amp = 1, norm = 0;
    int pu = std::max(1, periodU), pv = std::max(1, periodV);
    for (int i = 0; i < octaves; ++i) {
        // A coordinate in [0, p) with wrap p repeats exactly at u = 1; the depth of each octave
        // is an integer so that z never needs wrapping.
        sum += amp *
               stb_perlin_noise3_seed(u * float(pu), v * float(pv), float(i * 3 + perm % 5), pu, pv, 0, perm);
        norm += amp;
        amp *= 0.5f;
        pu = std::min(256, pu * 2);
        pv = std::min(256, pv * 2);
    }
    return norm > 0 ? sum / norm * 1.4f : 0.0f;
}

namespace {
uint64_t HashCell(int x, int y, uint32_t seed) {
    uint64_t h = uint64_t(uint32_t(x)) * 0x8DA6B343ull ^ uint64_t(uint32_t(y)) * 0xD8163841ull ^
                 uint64_t(seed) * 0xCB1AB31Full;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}
}  // namespace

CellSample Cells(float x, float y, uint32_t seed, int period) {
    const int cx = int(std::floor(x)), cy = int(std::floor(y));
    float d1 = 1e9f, d2 = 1e9f, id = 0;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            // The point is placed in cell gx, gy but hashed by the wrapped cell: with period 8,
            // cell -1 borrows cell 7's point and stays left of the edge.
            int gx = cx + i, gy = cy + j;
            int hx = gx, hy = gy;
            if (period > 0) {
                hx = ((gx % period) + period) % period;
                hy = ((gy % period) + period) % period;
            }
            const uint64_t h = HashCell(hx, hy, seed);
            const float px = float(gx) + float(h & 0xFFFF) / 65536.0f;
            const float py = float(gy) + float((h >> 16) & 0xFFFF) / 65536.0f;
            const float d = std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
            if (d < d1) {
                d2 = d1;
                d1 = d;
                id = float((h >> 32) & 0xFFFFFF) / 16777216.0f;
            } else if (d < d2) {
                d2 = d;
            }
        }
    return {d1, d2 - d1, id};
}

float SmoothStep(float edge0, float edge1, float x) {
    // Equal edges would divide by zero, so they make a hard step.
    if (edge0 == edge1) return x < edge0 ? 0.0f : 1.0f;
    float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

float Clamp01(float x) {
    return std::min(1.0f, std::max(0.0f, x));
}

}  // namespace art
