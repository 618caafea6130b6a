/*
 * Builds a meridian curve piece by piece, then measures, scales or triangulates it. Each builder
 * call continues from the end of the last segment, and Line and TurnArc also take their direction
 * from its end tangent, so the order of calls shapes the curve. Arcs keep their centre, start
 * angle and signed sweep beside their end points; tangents, extents and mesh rings are derived
 * from these. Rejected input is logged and either moved onto the axis or skipped, so the segments
 * stay joined end to start.
 */
#include "engine/physics/RevolutionProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;

glm::dvec2 Direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

// Rotates a direction by +90 degrees in the (r, y) plane.
glm::dvec2 Left(const glm::dvec2& v) {
    return {-v.y, v.x};
}

void Include(glm::dvec2& lo, glm::dvec2& hi, const glm::dvec2& p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
}

// Extreme points of an arc: its ends and every axis direction inside its sweep.
void IncludeArc(glm::dvec2& lo, glm::dvec2& hi, const RevolutionProfile::Segment& s) {
    Include(lo, hi, s.start);
    Include(lo, hi, s.end);
    double a0 = std::min(s.startAngle, s.startAngle + s.sweep);
    double a1 = std::max(s.startAngle, s.startAngle + s.sweep);
    // Between its ends an arc can reach an extreme only at a multiple of 90 degrees. From -60 to
    // 30 degrees, k starts at 0 and adds the point at centre + (radius, 0); k = 1 is past the end.
    for (int k = int(std::ceil(a0 / (kPi / 2))); k * (kPi / 2) <= a1; ++k)
        Include(lo, hi, s.center + s.radius * Direction(k * (kPi / 2)));
}

}  // namespace

glm::dvec2 RevolutionProfile::Segment::StartTangent() const {
    if (kind == Kind::Line) return glm::normalize(end - start);
    // The radius direction turned by +90 degrees is the counter-clockwise direction of travel; a
    // negative sweep runs the other way.
    glm::dvec2 t = Left(Direction(startAngle));
    return sweep < 0 ? -t : t;
}

glm::dvec2 RevolutionProfile::Segment::EndTangent() const {
    if (kind == Kind::Line) return glm::normalize(end - start);
    glm::dvec2 t = Left(Direction(startAngle + sweep));
    return sweep < 0 ? -t : t;
}

RevolutionProfile::RevolutionProfile(glm::vec2 start) : first(start) {
    // Written as a negation so that NaN is caught as well as negative values.
    if (!(start.x >= 0)) {
        Log::Error("RevolutionProfile: start at r = " + std::to_string(start.x) +
                   " moved onto the axis (r >= 0)");
        first.x = 0;
    }
}

RevolutionProfile RevolutionProfile::Polyline(std::span<const glm::vec2> points) {
    if (points.empty()) return {};
    RevolutionProfile profile(points.front());
    for (size_t i = 1; i < points.size(); ++i) profile.LineTo(points[i]);
    return profile;
}

glm::vec2 RevolutionProfile::end() const {
    return parts.empty() ? glm::vec2(first) : glm::vec2(parts.back().end);
}

RevolutionProfile& RevolutionProfile::LineTo(glm::vec2 point) {
    if (!(point.x >= 0)) {
        Log::Error("RevolutionProfile: point at r = " + std::to_string(point.x) +
                   " moved onto the axis (r >= 0)");
        point.x = 0;
    }
    // Continues from the stored double-precision end, not the float that end() returns, so
    // neighbouring segments meet exactly.
    glm::dvec2 from = parts.empty() ? first : parts.back().end;
    glm::dvec2 to(point);
    // A segment this short has no dependable direction, and the tangents divide by its length. The
    // test follows the clamp above because moving a point onto the axis can make it coincide with
    // the current end.
    if (glm::length(to - from) <= 1e-9) return *this;
    Segment s;
    s.kind = Segment::Kind::Line;
    s.start = from;
    s.end = to;
    parts.push_back(s);
    return *this;
}

RevolutionProfile& RevolutionProfile::Line(float length) {
    if (parts.empty()) {
        Log::Error("RevolutionProfile: Line() needs a segment to continue; skipped");
        return *this;
    }
    glm::dvec2 from = parts.back().end;
    glm::dvec2 to = from + parts.back().EndTangent() * double(length);
    return LineTo(glm::vec2(to));
}

RevolutionProfile& RevolutionProfile::TurnArc(float radius, float turnDegrees) {
    if (parts.empty() || !(radius > 0)) {
        Log::Error("RevolutionProfile: TurnArc() needs a segment to continue and a radius above 0; skipped");
        return *this;
    }
    double total = double(turnDegrees) * kPi / 180;
    // Splits the turn into equal pieces of at most 90 degrees, which RevolutionShape relies on for
    // its wedge test: 200 degrees gives three pieces of about 66.7. The small subtraction keeps
    // rounding from cutting an exact 90 in two, and a turn of 0 gives no pieces.
    int pieces = int(std::ceil(std::fabs(total) / (kPi / 2) - 1e-9));
    // Pieces are collected here first, so a later one that would cross the axis leaves the profile
    // untouched.
    std::vector<Segment> arcs;
    for (int i = 0; i < pieces; ++i) {
        const Segment& previous = arcs.empty() ? parts.back() : arcs.back();
        glm::dvec2 tangent = previous.EndTangent();
        // The centre lies to the left of travel for a counter-clockwise turn and to the right
        // otherwise. Heading along +r from (1.1, 0) with radius 0.5 and a 60 degree turn, the
        // centre is (1.1, 0.5), the start angle -90 degrees and the end about (1.533, 0.25).
        glm::dvec2 side = total > 0 ? Left(tangent) : -Left(tangent);
        Segment s;
        s.kind = Segment::Kind::Arc;
        s.start = previous.end;
        s.radius = radius;
        s.center = s.start + side * double(radius);
        glm::dvec2 out = (s.start - s.center) / double(radius);
        s.startAngle = std::atan2(out.y, out.x);
        s.sweep = total / pieces;
        s.end = s.center + double(radius) * Direction(s.startAngle + s.sweep);
        if (!StaysRightOfAxis(s)) {
            Log::Error("RevolutionProfile: an arc of radius " + std::to_string(radius) + " turning " +
                       std::to_string(turnDegrees) + " degrees would cross the axis; skipped");
            return *this;
        }
        arcs.push_back(s);
    }
    parts.insert(parts.end(), arcs.begin(), arcs.end());
    return *this;
}

bool RevolutionProfile::StaysRightOfAxis(const Segment& arc) {
    glm::dvec2 lo(1e30), hi(-1e30);
    IncludeArc(lo, hi, arc);
    // The tolerance admits arcs that just touch the axis, such as the pole of a sphere, despite
    // rounding.
    return lo.x >= -1e-9;
}

glm::vec2 RevolutionProfile::minimum() const {
    glm::dvec2 lo = first, hi = first;
    for (const Segment& s : parts)
        s.kind == Segment::Kind::Arc ? IncludeArc(lo, hi, s) : Include(lo, hi, s.end);
    // An admitted arc may dip below r = 0 by rounding, so r is clamped; the huge negative bound
    // leaves y alone.
    return glm::vec2(glm::max(lo, glm::dvec2(0, -1e30)));
}

glm::vec2 RevolutionProfile::maximum() const {
    glm::dvec2 lo = first, hi = first;
    for (const Segment& s : parts)
        s.kind == Segment::Kind::Arc ? IncludeArc(lo, hi, s) : Include(lo, hi, s.end);
    return glm::vec2(hi);
}

RevolutionProfile RevolutionProfile::Scaled(double scale, bool flipY) const {
    double sy = flipY ? -scale : scale;
    RevolutionProfile out;
    out.first = {first.x * scale, first.y * sy};
    for (Segment s : parts) {
        s.start = {s.start.x * scale, s.start.y * sy};
        s.end = {s.end.x * scale, s.end.y * sy};
        s.center = {s.center.x * scale, s.center.y * sy};
        s.radius *= scale;
        // Mirroring y turns the direction at angle a into the one at -a, so a counter-clockwise
        // arc becomes clockwise. Travel order is kept and the front stays on its left, which is
        // the opposite face of the mirrored surface.
        if (flipY) {
            s.startAngle = -s.startAngle;
            s.sweep = -s.sweep;
        }
        out.parts.push_back(s);
    }
    return out;
}

TriangleMeshData RevolutionProfile::Triangulate(int sides, float arcStepDegrees) const {
    TriangleMeshData mesh;
    sides = std::max(sides, 3);
    double step = std::max(double(arcStepDegrees), 0.01) * kPi / 180;

    // Each segment gets its own rings, so creases between segments keep their own normals.
    for (const Segment& s : parts) {
        std::vector<glm::dvec2> points, normals;
        if (s.kind == Segment::Kind::Line) {
            glm::dvec2 n = Left(glm::normalize(s.end - s.start));
            points = {s.start, s.end};
            normals = {n, n};
        } else {
            // Rounds up so that no step exceeds the requested one: 60 degrees at 25 per step gives
            // three steps of 20, hence four rings.
            int steps = std::max(1, int(std::ceil(std::fabs(s.sweep) / step - 1e-9)));
            for (int i = 0; i <= steps; ++i) {
                glm::dvec2 radial = Direction(s.startAngle + s.sweep * i / steps);
                points.push_back(s.center + s.radius * radial);
                // The front (left of travel) is toward the centre for counter-clockwise arcs.
                normals.push_back(s.sweep > 0 ? -radial : radial);
            }
        }
        uint32_t base = uint32_t(mesh.vertices.size());
        for (size_t i = 0; i < points.size(); ++i) {
            for (int j = 0; j < sides; ++j) {
                double phi = 2 * kPi * j / sides;
                double c = std::cos(phi), sn = std::sin(phi);
                mesh.vertices.emplace_back(points[i].x * c, points[i].y, points[i].x * sn);
                mesh.normals.push_back(
                    glm::vec3(glm::normalize(glm::dvec3(normals[i].x * c, normals[i].y, normals[i].x * sn))));
            }
        }
        // The column wraps around, so the last strip joins back to column 0 without duplicate seam
        // vertices.
        auto at = [&](size_t ring, int column) { return base + uint32_t(ring * sides + column % sides); };
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            // A ring on the axis collapses to one point, so one of the two triangles in each quad
            // would have no area and is left out. A disk with 8 sides thus gets 8 triangles
            // instead of 16.
            bool innerOnAxis = points[i].x <= 1e-12, outerOnAxis = points[i + 1].x <= 1e-12;
            for (int j = 0; j < sides; ++j) {
                // Counter-clockwise seen from the front: (ring i, j) -> (ring i, j+1) -> (ring i+1, j).
                if (!innerOnAxis)
                    mesh.indices.insert(mesh.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
                if (!outerOnAxis)
                    mesh.indices.insert(mesh.indices.end(), {at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)});
            }
        }
    }
    return mesh;
}

}  // namespace engine
