/*
 * Builds food meshes from a few parameters. Make picks one of three shape functions, each of which
 * fills an empty Builder with points, texture coordinates and triangle indices, and then moves the
 * result into an engine mesh. The shapes lay points out in rings of equal size and join
 * neighbouring rings with quads, wrapping the last segment to the first. Triangle order decides
 * which side faces outward, so it has to be kept when corners are changed.
 */
#include "game/Food/FoodMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"

namespace {
constexpr float kPi = 3.14159265358979f;

// `points` and `uvs` grow together in Add, so one index serves both; the triangles hold such
// indices, three at a time.
struct Builder {
    std::vector<glm::vec3> points;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;

    int Add(const glm::vec3& p, const glm::vec2& uv) {
        points.push_back(p);
        uvs.push_back(uv);
        return int(points.size()) - 1;
    }
    // Clockwise seen from the front (the engine's winding).
    void Tri(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
    // The corners go around the outline in order; the quad is split along a to c.
    void Quad(int a, int b, int c, int d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
};

// Radial noise for an irregular outline: a few low harmonics with seeded phases.
std::vector<float> OutlineNoise(int segments, float amplitude, uint32_t seed) {
    std::vector<float> out(size_t(segments), 0.0f);
    // No amplitude means a smooth outline, and the random generator is not needed.
    if (amplitude <= 0) return out;
    engine::Random random(seed);
    // Harmonic 1 is left out because it would mostly shift the outline sideways. The weights fall
    // with h: amplitude 0.12 gives 0.12, 0.06, 0.04 and 0.03. Whole harmonics make the noise meet
    // itself where the outline closes.
    for (int h = 2; h <= 5; ++h) {
        float phase = random.value() * 2 * kPi;
        float weight = amplitude / float(h - 1);
        for (int s = 0; s < segments; ++s)
            out[size_t(s)] += weight * std::sin(float(h) * 2 * kPi * float(s) / float(segments) + phase);
    }
    return out;
}

// Outline radius of a superellipse of radii (a, b) and exponent p at angle t.
glm::vec2 Superellipse(float a, float b, float p, float t) {
    float c = std::cos(t), s = std::sin(t);
    // Solves |x/a|^p + |y/b|^p = 1 along the direction t. With a = 2, b = 1, p = 2 and t = 0 the
    // sum is 0.25, so r is 2 and the point is (2, 0).
    float r = std::pow(std::pow(std::fabs(c / a), p) + std::pow(std::fabs(s / b), p), -1.0f / p);
    return glm::vec2(c * r, s * r);
}

void Slab(Builder& m, const FoodMeshParams& q) {
    const int rings = std::max(1, q.rings), segments = std::max(3, q.segments);
    const float a = q.sizeX * 0.5f, b = q.sizeZ * 0.5f, half = q.thickness * 0.5f;
    const std::vector<float> noise = OutlineNoise(segments, q.wobble, q.seed);
    // The fourth power keeps the middle nearly flat and thins the slab close to the outline:
    // thickness 0.1 and taper 0.5 give 0.05 at the centre, about 0.048 halfway and 0.025 at the
    // edge.
    auto height = [&](float f) { return half * (1.0f - q.taper * f * f * f * f); };
    // Each side adds its centre and then its rings from the inside out; the rim's index arithmetic
    // below relies on this order.
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        int center = m.Add(glm::vec3(0, sign * height(0), 0), glm::vec2(0.5f));
        std::vector<int> previous;
        for (int k = 1; k <= rings; ++k) {
            float f = float(k) / float(rings);
            std::vector<int> ring;
            for (int s = 0; s < segments; ++s) {
                float t = 2 * kPi * float(s) / float(segments);
                // An exponent below 1 would pinch the outline inward, and 0 would divide by zero,
                // hence the lower limit.
                glm::vec2 o = Superellipse(a, b, std::max(1.0f, q.squareness), t) * (1.0f + noise[size_t(s)]) * f;
                ring.push_back(m.Add(glm::vec3(o.x, sign * height(f), o.y),
                                     glm::vec2(0.5f + o.x / q.sizeX, 0.5f + o.y / q.sizeZ)));
            }
            for (int s = 0; s < segments; ++s) {
                int s1 = (s + 1) % segments;
                if (k == 1) {
                    // The underside reverses the order of the corners so that it faces down.
                    side == 0 ? m.Tri(center, ring[size_t(s1)], ring[size_t(s)])
                              : m.Tri(center, ring[size_t(s)], ring[size_t(s1)]);
                } else if (side == 0) {
                    m.Quad(previous[size_t(s)], previous[size_t(s1)], ring[size_t(s1)], ring[size_t(s)]);
                } else {
                    m.Quad(previous[size_t(s)], ring[size_t(s)], ring[size_t(s1)], previous[size_t(s1)]);
                }
            }
            previous = ring;
        }
    }
    // The rim: a band between the outer rings of the two sides.
    const int perSide = 1 + rings * segments;
    // These are the first points of the two outermost rings. With 6 rings of 24 segments a side
    // has 145 points, so they are 121 and 266. The rim adds no points, and the sums hold only if
    // the builder was empty at the start.
    const int topOuter = perSide - segments, bottomOuter = 2 * perSide - segments;
    for (int s = 0; s < segments; ++s) {
        int s1 = (s + 1) % segments;
        m.Quad(topOuter + s, topOuter + s1, bottomOuter + s1, bottomOuter + s);
    }
}

void Capsule(Builder& m, const FoodMeshParams& q) {
    // At least two rows, so that each cap has one and the divisions by capRows below are valid.
    const int segments = std::max(3, q.segments), rows = std::max(2, q.rings);
    const float radius = std::min(q.sizeZ, q.thickness) * 0.5f;
    // Half the length of the straight part: sizeX 1 and radius 0.1 give 0.4, so the poles lie at
    // -0.5 and 0.5. It is 0 when the food is no longer than its diameter.
    const float body = std::max(0.0f, q.sizeX * 0.5f - radius);
    // Rows run from one pole to the other: a hemisphere, the body, a hemisphere.
    std::vector<std::vector<int>> grid;
    const int capRows = rows / 2;
    // With 6 rows each cap has 3 steps and r runs from 0 to 7; rows 3 and 4 are the two ends of
    // the body. An odd row count is rounded down to even.
    for (int r = 0; r <= 2 * capRows + 1; ++r) {
        float x, rr;
        if (r <= capRows) {
            float a = kPi * 0.5f * float(capRows - r) / float(capRows);
            x = -body - radius * std::sin(a);
            rr = radius * std::cos(a);
        } else {
            float a = kPi * 0.5f * float(r - capRows - 1) / float(capRows);
            x = body + radius * std::sin(a);
            rr = radius * std::cos(a);
        }
        std::vector<int> ring;
        for (int s = 0; s < segments; ++s) {
            float t = 2 * kPi * float(s) / float(segments);
            ring.push_back(m.Add(glm::vec3(x, rr * std::sin(t), rr * std::cos(t)),
                                 glm::vec2(0.5f + x / q.sizeX, float(s) / float(segments))));
        }
        grid.push_back(ring);
    }
    for (size_t r = 0; r + 1 < grid.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            int s1 = (s + 1) % segments;
            // At the poles a ring shrinks to one spot, so one triangle of each quad there has no
            // area.
            m.Quad(grid[r][size_t(s)], grid[r + 1][size_t(s)], grid[r + 1][size_t(s1)], grid[r][size_t(s1)]);
        }
}

void Dome(Builder& m, const FoodMeshParams& q) {
    const int segments = std::max(3, q.segments), rows = std::max(1, q.rings);
    const float a = q.sizeX * 0.5f, b = q.sizeZ * 0.5f, h = q.thickness;
    // Centred on the origin in height: the base at -h/2, the top at +h/2.
    const float base = -h * 0.5f;
    std::vector<std::vector<int>> grid;
    for (int r = 0; r <= rows; ++r) {
        float phi = kPi * 0.5f * float(r) / float(rows);  // 0 at the base, pi/2 at the top
        std::vector<int> ring;
        for (int s = 0; s < segments; ++s) {
            float t = 2 * kPi * float(s) / float(segments);
            // The ripple grows with sin(phi), from nothing at the base. A crest with depth 0.1 at
            // phi = 30 degrees gives 1.05. A whole number of crimps lets the ripple close around
            // the dome.
            float crimp = 1.0f + q.crimpDepth * std::cos(float(q.crimps) * t) * std::sin(phi);
            float y = base + h * std::sin(phi) * crimp;
            ring.push_back(m.Add(glm::vec3(a * std::cos(phi) * std::cos(t), y, b * std::cos(phi) * std::sin(t)),
                                 glm::vec2(0.5f + 0.5f * std::cos(t) * std::cos(phi),
                                           0.5f + 0.5f * std::sin(t) * std::cos(phi))));
        }
        grid.push_back(ring);
    }
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            int s1 = (s + 1) % segments;
            m.Quad(grid[size_t(r)][size_t(s)], grid[size_t(r + 1)][size_t(s)], grid[size_t(r + 1)][size_t(s1)],
                   grid[size_t(r)][size_t(s1)]);
        }
    // The flat base, seen from below.
    int center = m.Add(glm::vec3(0, base, 0), glm::vec2(0.5f));
    // The base gets its own points at the same places as the dome's first ring, so that the
    // normals are not averaged across the sharp edge.
    std::vector<int> rim;
    for (int s = 0; s < segments; ++s) {
        float t = 2 * kPi * float(s) / float(segments);
        rim.push_back(m.Add(glm::vec3(a * std::cos(t), base, b * std::sin(t)),
                            glm::vec2(0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t))));
    }
    for (int s = 0; s < segments; ++s) m.Tri(center, rim[size_t(s)], rim[size_t((s + 1) % segments)]);
}
}  // namespace

// Any shape name other than "capsule" or "dome" gives a slab.
std::shared_ptr<engine::Mesh> FoodMesh::Make(const FoodMeshParams& params, const std::string& name) {
    Builder b;
    if (params.shape == "capsule") {
        Capsule(b, params);
    } else if (params.shape == "dome") {
        Dome(b, params);
    } else {
        Slab(b, params);
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(std::move(b.points));
    mesh->SetUVs(std::move(b.uvs));
    mesh->SetTriangles(std::move(b.triangles));
    // Normals are computed from the points and triangles, so both must be set before this.
    mesh->RecalculateNormals();
    return mesh;
}
