/*
 * Builds geometry in code: two surface curves, a sampler that cuts such a curve into points, and
 * builders that write indexed triangle meshes. A curve goes through SampleProfile or ProfileLine
 * to become a (r, y) polyline, which Lathe spins about Y while a LatheUv callback supplies the
 * texture coordinates. Tube and StoveBox skip the curves and write their vertices directly. No
 * state is kept between calls.
 */
#include "game/Scripts/SceneMeshes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace SceneMeshes {

namespace {
constexpr float kPi = 3.14159265f;
}

engine::RevolutionProfile PanProfile() {
    // The lip lies just past the 1.49 at which a sliding food is tossed, so nothing of the pan
    // reaches out under a food that has left it.
    engine::RevolutionProfile p(glm::vec2(0, 0));
    // The arc leaves the floor without a kink, so the lip is at r = 1 + 0.56 * sin(64.4 degrees) =
    // 1.505, y = 0.56 * (1 - cos(64.4 degrees)) = 0.318.
    p.LineTo(glm::vec2(1.0f, 0)).TurnArc(0.56f, 64.4f);
    return p;
}

engine::RevolutionProfile DishProfile() {
    engine::RevolutionProfile p(glm::vec2(0, 0));
    p.LineTo(glm::vec2(0.9f, 0)).TurnArc(0.5f, 35).Line(0.1f);
    return p;
}

std::vector<ProfilePoint> SampleProfile(const engine::RevolutionProfile& profile, float stepDegrees) {
    std::vector<ProfilePoint> out;
    auto left = [](glm::dvec2 t) { return glm::normalize(glm::vec2(float(-t.y), float(t.x))); };
    for (const auto& s : profile.segments()) {
        if (s.kind == engine::RevolutionProfile::Segment::Kind::Line) {
            const glm::vec2 n = left(s.StartTangent());
            // Only the first segment adds its start point; later ones begin where the last one
            // ended, and a repeated point would give Lathe a ring of zero-area triangles.
            if (out.empty()) out.push_back({glm::vec2(s.start), n});
            out.push_back({glm::vec2(s.end), n});
            continue;
        }
        // sweep is in radians, hence 57.2958. A 64.4 degree arc at 10 degrees a step gets
        // ceil(6.44) = 7 steps of 9.2; stepDegrees must be above zero.
        const int steps = std::max(1, int(std::ceil(std::fabs(s.sweep) * 57.2958 / stepDegrees)));
        for (int k = out.empty() ? 0 : 1; k <= steps; ++k) {
            const double a = s.startAngle + s.sweep * double(k) / steps;
            const glm::dvec2 point = s.center + s.radius * glm::dvec2(std::cos(a), std::sin(a));
            // The circle's derivative points toward growing angles, so a negative sweep flips it;
            // otherwise the normal would land on the wrong side of the direction of travel.
            const glm::dvec2 tangent = (s.sweep > 0 ? 1.0 : -1.0) * glm::dvec2(-std::sin(a), std::cos(a));
            out.push_back({glm::vec2(point), left(tangent)});
        }
    }
    return out;
}

std::vector<glm::vec2> ProfileLine(const engine::RevolutionProfile& profile, float stepDegrees) {
    std::vector<glm::vec2> line;
    for (const ProfilePoint& s : SampleProfile(profile, stepDegrees)) line.push_back(s.p);
    return line;
}

std::shared_ptr<engine::Mesh> Lathe(const std::vector<glm::vec2>& line, int sides, const LatheUv& uv,
                                    const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    std::vector<glm::vec3> points;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    const int rows = int(line.size());
    // Each row holds sides + 1 vertices: the last column repeats the first position, so it can
    // carry its own uv at the seam.
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k <= sides; ++k) {
            const float a = 2 * kPi * float(k) / float(sides);
            const glm::vec3 p(line[size_t(i)].x * std::cos(a), line[size_t(i)].y, line[size_t(i)].x * std::sin(a));
            points.push_back(p);
            uvs.push_back(uv(i, k, p));
        }
    for (int i = 0; i + 1 < rows; ++i)
        for (int k = 0; k < sides; ++k) {
            // With 8 sides a row is 9 vertices wide: i = 1, k = 2 gives a = 11, b = 12, c = 20, d
            // = 21.
            const int a = i * (sides + 1) + k, b = a + 1, c = a + sides + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    mesh->SetVertices(std::move(points));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

LatheUv PlanarUv(float radius) {
    return [radius](int, int, const glm::vec3& p) {
        return glm::vec2(0.5f + p.x / (2 * radius), 0.5f + p.z / (2 * radius));
    };
}

std::shared_ptr<engine::Mesh> Tube(float length, float radius, float endRadius, const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    const int sides = 8, rows = 6;
    std::vector<glm::vec3> points;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    for (int i = 0; i <= rows; ++i) {
        const float t = float(i) / rows;
        const float r = radius + (endRadius - radius) * t;
        for (int k = 0; k <= sides; ++k) {
            const float a = 2 * kPi * float(k) / sides;
            // The section is 0.7 as tall as it is wide; k = 2 of 8 is a quarter turn, the top,
            // where v = 0.25.
            points.emplace_back(t * length, r * 0.7f * std::sin(a), r * std::cos(a));
            uvs.emplace_back(t, float(k) / sides);
        }
    }
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < sides; ++k) {
            const int a = i * (sides + 1) + k, b = a + 1, c = a + sides + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    for (int end = 0; end <= 1; ++end) {
        // The caps reuse the rings already there: ring is 0 at the start and 6 * 9 = 54 at the far
        // end, each with one added centre vertex.
        const int ring = end * rows * (sides + 1);
        const int centre = int(points.size());
        points.emplace_back(end * length, 0, 0);
        uvs.emplace_back(float(end), 0.25f);
        for (int k = 0; k < sides; ++k) triangles.insert(triangles.end(), {centre, ring + k, ring + k + 1});
    }
    mesh->SetVertices(std::move(points));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<engine::Mesh> StoveBox(const glm::vec3& min, const glm::vec3& max) {
    auto mesh = std::make_shared<engine::Mesh>("stove");
    std::vector<glm::vec3> p;
    std::vector<glm::vec2> uv;
    // Takes the corners in order around the quad, a to b running along v. Every call adds four new
    // vertices, so faces share none and each has its full 0..1 uv.
    auto face = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        const int base = int(p.size());
        p.insert(p.end(), {a, b, c, d});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        return std::vector<int>{base, base + 1, base + 2, base, base + 2, base + 3};
    };
    std::vector<int> top = face({min.x, max.y, min.z}, {min.x, max.y, max.z}, {max.x, max.y, max.z}, {max.x, max.y, min.z});
    std::vector<int> sides = face({min.x, min.y, min.z}, {min.x, max.y, min.z}, {max.x, max.y, min.z}, {max.x, min.y, min.z});
    // The back (+z) and the bottom get no faces.
    for (int i : face({min.x, min.y, max.z}, {min.x, max.y, max.z}, {min.x, max.y, min.z}, {min.x, min.y, min.z}))
        sides.push_back(i);
    for (int i : face({max.x, min.y, min.z}, {max.x, max.y, min.z}, {max.x, max.y, max.z}, {max.x, min.y, max.z}))
        sides.push_back(i);
    mesh->SetVertices(std::move(p));
    mesh->SetUVs(std::move(uv));
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(std::move(top), 0);
    mesh->SetTriangles(std::move(sides), 1);
    return mesh;
}

}  // namespace SceneMeshes
