#pragma once
// How a soft food's mesh point follows its neighbours when nothing lies under it: the five
// points nearest to it at rest (itself first, at distance 0), each with a weight.
#include <array>

struct Influence {
    int index = 0;      // a point of the mesh
    float weight = 0;   // clamp01(1 - 0.5 * mag)
    float mag = 0;      // rest distance between the two points
};

struct Influences {
    std::array<Influence, 5> samples{};
};
