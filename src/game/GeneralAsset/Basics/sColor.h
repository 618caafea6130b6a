#pragma once
// A colour as four plain floats (r, g, b, a, each 0..1), for data that stores colours field by
// field. color() / SetColor() read and write it as one glm::vec4.
#include <glm/vec4.hpp>

struct sColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    sColor() = default;
    explicit sColor(const glm::vec4& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}

    glm::vec4 color() const { return {r, g, b, a}; }
    void SetColor(const glm::vec4& c) { *this = sColor(c); }
};
