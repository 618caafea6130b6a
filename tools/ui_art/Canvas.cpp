/*
 * Turns distance shapes into pixels and writes them out as a PNG. The fills all end in FillWith,
 * which converts distance to coverage and blends over what is already there, so later fills cover
 * earlier ones. Pixels stay premultiplied in memory; Get, Set and SavePng convert at the border.
 * The shape functions at the end keep no state and can be combined freely.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <stb_image_write.h>

namespace ui_art {

glm::vec4 Hex(unsigned rgb, float alpha) {
    return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f,
            alpha};
}

Canvas::Canvas(int width, int height)
    : w(width), h(height), px(size_t(width) * size_t(height), glm::vec4(0)) {}

namespace {
float Coverage(float d, float soft) {
    // The floor keeps a softness of 0 from dividing by zero; it then gives a hard edge.
    float s = std::max(soft, 1e-3f);
    // The ramp is centred on the edge: with soft 1, distances -0.5, 0 and 0.5 give 1, 0.5 and 0.
    // With soft 8 it runs from -4 to 4, so a blur also reaches 4 pixels outside the shape.
    return std::clamp(0.5f - d / s, 0.0f, 1.0f);
}
}  // namespace

void Canvas::FillWith(const Sdf& shape, const std::function<glm::vec4(glm::vec2)>& color, float soft) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            glm::vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            float a = Coverage(shape(p), soft);
            if (a <= 0) continue;
            glm::vec4 c = color(p);
            float alpha = c.w * a;
            glm::vec4& dst = px[size_t(y) * size_t(w) + size_t(x)];
            // Source-over on premultiplied values: white at alpha 0.5 over opaque black gives 0.5
            // grey with alpha 0.5 + 0.5 = 1.
            dst = glm::vec4(glm::vec3(c) * alpha, alpha) + dst * (1 - alpha);
        }
}

void Canvas::Fill(const Sdf& shape, glm::vec4 color, float soft) {
    FillWith(
        shape, [color](glm::vec2) { return color; }, soft);
}

void Canvas::FillClipped(const Sdf& shape, const Sdf& mask, glm::vec4 color, float soft) {
    Fill([&](glm::vec2 p) { return Intersect(shape(p), mask(p)); }, color, soft);
}

glm::vec4 Canvas::Get(int x, int y) const {
    const glm::vec4& c = px[size_t(y) * size_t(w) + size_t(x)];
    // Undoes the premultiplication; an empty pixel has no colour to recover and would divide by
    // zero.
    return c.w > 0 ? glm::vec4(glm::vec3(c) / c.w, c.w) : glm::vec4(0);
}

void Canvas::Set(int x, int y, glm::vec4 color) {
    px[size_t(y) * size_t(w) + size_t(x)] = glm::vec4(glm::vec3(color) * color.w, color.w);
}

bool Canvas::SavePng(const std::string& path) const {
    // Straight colour of the painted pixels; the empty ones borrow from painted neighbours,
    // spreading outward a few pixels at a time.
    std::vector<glm::vec3> rgb(px.size(), glm::vec3(0));
    std::vector<bool> known(px.size(), false);
    // An alpha that would round to 0 in the file counts as empty, since dividing by so small a
    // value gives an unreliable colour.
    for (size_t i = 0; i < px.size(); ++i)
        if (px[i].w > 0.5f / 255) {
            rgb[i] = glm::vec3(px[i]) / px[i].w;
            known[i] = true;
        }
    // Each pass grows the colour by one pixel, so it reaches 16 pixels out; empty pixels beyond
    // that stay black.
    for (int pass = 0; pass < 16; ++pass) {
        // New pixels are marked in a copy, so neighbours in the same pass don't build on them and
        // the result doesn't depend on scan order.
        std::vector<bool> next = known;
        bool grew = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = size_t(y) * size_t(w) + size_t(x);
                if (known[i]) continue;
                glm::vec3 sum(0);
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx, yy = y + dy;
                        if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                        size_t j = size_t(yy) * size_t(w) + size_t(xx);
                        if (known[j]) sum += rgb[j], ++n;
                    }
                if (n) {
                    rgb[i] = sum / float(n);
                    next[i] = true;
                    grew = true;
                }
            }
        known = std::move(next);
        if (!grew) break;
    }
    std::vector<uint8_t> bytes(px.size() * 4);
    for (size_t i = 0; i < px.size(); ++i) {
        glm::vec3 c = glm::clamp(rgb[i], 0.0f, 1.0f);
        float a = std::clamp(px[i].w, 0.0f, 1.0f);
        bytes[i * 4 + 0] = uint8_t(std::lround(c.x * 255));
        bytes[i * 4 + 1] = uint8_t(std::lround(c.y * 255));
        bytes[i * 4 + 2] = uint8_t(std::lround(c.z * 255));
        bytes[i * 4 + 3] = uint8_t(std::lround(a * 255));
    }
    return stbi_write_png(path.c_str(), w, h, 4, bytes.data(), w * 4) != 0;
}

float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}

float RoundBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float r) {
    // Shrinks the box by r and measures to that core; taking r off again rounds the corners. The
    // min term supplies the negative distance inside, where the length is 0.
    glm::vec2 q = glm::abs(p - c) - half + r;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    glm::vec2 pa = p - a, ba = b - a;
    // t is the nearest point along the segment, held to its ends. The small floor lets a equal b,
    // which gives a circle.
    float t = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * t) - r;
}

// Keeps the smallest squared distance to an edge and flips the sign at each edge a ray from p
// crosses, so an odd count means inside. Needs at least one point, and no two neighbouring points
// equal, because each edge's squared length is a divisor.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        glm::vec2 e = v[j] - v[i], w = p - v[i];
        glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

std::vector<glm::vec2> StarPoints(glm::vec2 c, float r, float ri, int n) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 2 * n; ++i) {
        // Starts at -90 degrees, which is up with y down. Five points give ten corners 36 degrees
        // apart, outer and inner in turn.
        float a = float(i) * 3.14159265f / float(n) - 3.14159265f / 2;
        float radius = i % 2 == 0 ? r : ri;
        points.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * radius);
    }
    return points;
}

float Heart(glm::vec2 p, glm::vec2 c, float r) {
    // Two circles and the triangle between them, pointing down (y grows downward).
    glm::vec2 q = (p - c) / r;
    // Mirrors the left half onto the right, so one lobe and half the triangle are enough.
    q.x = std::abs(q.x);
    float lobes = glm::length(q - glm::vec2(0.5f, -0.25f)) - 0.56f;
    float point = Polygon(q, {{0.0f, 1.0f}, {0.98f, -0.05f}, {0.0f, -0.1f}});
    return std::min(lobes, point) * r;
}

}  // namespace ui_art
