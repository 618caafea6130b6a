#include "game/GeneralAsset/Basics/CNS.h"

#include <cmath>

float CNS::RoundBurn(float org) {
    // nearbyint rounds half to even under the default rounding mode.
    return float(std::nearbyint(double(org) * 2.0)) / 2.0f;
}

float CNS::FlatDist(const glm::vec3& a, const glm::vec3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

int CNS::Score2Stars(float score) {
    if (!(score >= 50.0f)) return 0;  // also NaN
    if (score < 100.0f) return 1;
    if (score < 150.0f) return 2;
    return 3;
}

int CNS::Nearest(double value) { return int(std::nearbyint(value)); }
