#pragma once
// Signed distances and coverage for painting crisp, anti-aliased shapes without a rasterizer.
// A signed distance is negative inside a shape, zero on its edge, positive outside, in the
// units of its arguments (texture coordinates for most recipes).
#include <cmath>

#include "Noise.h"

namespace art {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float k) const { return {x * k, y * k}; }
    float Length() const { return std::sqrt(x * x + y * y); }
    float Dot(Vec2 o) const { return x * o.x + y * o.y; }
};

// Rotates p by `radians` counter-clockwise about the origin.
inline Vec2 Rotate(Vec2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// 1 well inside (d < -aa), 0 well outside (d > aa), smooth across the edge.
inline float Fill(float d, float aa) {
    return 1.0f - SmoothStep(-aa, aa, d);
}

// A band of half width `halfWidth` centred on the shape's edge.
inline float Stroke(float d, float halfWidth, float aa) {
    return Fill(std::fabs(d) - halfWidth, aa);
}

inline float SdCircle(Vec2 p, Vec2 centre, float radius) {
    return (p - centre).Length() - radius;
}

// Ellipse distance approximated by scaling: exact on the axes, good enough for soft art.
inline float SdEllipse(Vec2 p, Vec2 centre, float rx, float ry) {
    const Vec2 q = p - centre;
    const float k = std::sqrt((q.x * q.x) / (rx * rx) + (q.y * q.y) / (ry * ry));
    return (k - 1.0f) * std::fmin(rx, ry);
}

// Distance to the segment a–b minus `radius`: a capsule (a rounded stroke).
inline float SdCapsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = ba.Dot(ba);
    const float t = len2 > 0 ? Clamp01(pa.Dot(ba) / len2) : 0.0f;
    return (pa - ba * t).Length() - radius;
}

// Box of half extents (hx, hy) with corners rounded by `r`.
inline float SdRoundBox(Vec2 p, Vec2 centre, float hx, float hy, float r) {
    const float qx = std::fabs(p.x - centre.x) - hx + r, qy = std::fabs(p.y - centre.y) - hy + r;
    const float ox = std::fmax(qx, 0.0f), oy = std::fmax(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::fmin(std::fmax(qx, qy), 0.0f) - r;
}

// A star with `points` tips of radius `outer` and notches at `inner`, first tip straight up,
// with tips and notches rounded by `round` (a chubby cartoon star for round > 0).
float SdStar(Vec2 p, Vec2 centre, float outer, float inner, int points, float round);

// Superellipse norm (|x|^n + |y|^n)^(1/n): 1 on the outline of the unit "squircle" of
// exponent n (2 an ellipse, larger squarer), as the food meshes shape their outlines.
inline float SuperNorm(float x, float y, float n) {
    return std::pow(std::pow(std::fabs(x), n) + std::pow(std::fabs(y), n), 1.0f / n);
}

// Smooth union of two distances (k: blend radius), for blobby shapes.
inline float SmoothMin(float a, float b, float k) {
    const float h = Clamp01(0.5f + 0.5f * (b - a) / k);
    return b + (a - b) * h - k * h * (1.0f - h);
}

}  // namespace art
