/*
 * Small shading helpers for painted textures: a brightness factor for baked light, a blend toward
 * an outline colour near the rim, and a tilted elliptical highlight.
 */
#include "FoodPaint.h"

#include <cmath>

namespace art {

float FoodLight(float u, float v, float rho) {
    const float d = Vec2(u - 0.34f, v - 0.66f).Length();
    const float sheen = 0.07f * (1.0f - SmoothStep(0.0f, 0.55f, d));
    const float rim = 0.1f * SmoothStep(0.55f, 1.0f, rho);
    return 0.99f + sheen - rim;
}

Color WithOutline(const Color& c, const Color& line, float rho, float start) {
    return Mix(c, line, SmoothStep(start, start + 0.05f, rho));
}

Color Gloss(float u, float v, Vec2 centre, float rx, float ry, float tilt, float strength) {
    // Rotating by -tilt lines the spot up with its own axes, so k is 1 on its edge; both radii
    // must be non-zero.
    const Vec2 q = Rotate(Vec2(u, v) - centre, -tilt);
    const float k = std::sqrt(q.x * q.x / (rx * rx) + q.y * q.y / (ry * ry));
    const float a = strength * (1.0f - SmoothStep(0.55f, 1.0f, k));
    return Color(1, 1, 1, a);
}

}  // namespace art
