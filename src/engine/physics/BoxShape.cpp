#include "engine/physics/BoxShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Entry of the ray o + t d into the box [-h, h]: t and the entering axis (-1 when the ray
// starts inside or misses).
bool SlabEntry(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& h, double& tEnter, int& axis) {
    double t0 = -kInfinity, t1 = kInfinity;
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-15) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        double ta = (-h[i] - o[i]) / d[i], tb = (h[i] - o[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        if (ta > t0) {
            t0 = ta;
            axis = i;
        }
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    tEnter = t0;
    return axis >= 0 && t0 >= 0;
}

// First t in [0, tMax] where the path meets the capsule of `radius` about segment a-b.
bool CapsuleEntry(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& a, const glm::dvec3& b,
                  double radius, double& tHit) {
    bool found = false;
    glm::dvec3 axis = b - a;
    double len2 = glm::dot(axis, axis);
    // The side: |(o + t d - a) x axis|² = r² |axis|², with the foot inside the segment.
    glm::dvec3 m = o - a;
    double md = glm::dot(m, axis), nd = glm::dot(d, axis);
    double qa = len2 - nd * nd;
    double qb = len2 * glm::dot(m, d) - md * nd;
    double qc = len2 * (glm::dot(m, m) - radius * radius) - md * md;
    if (qa > 1e-15 * len2) {
        double disc = qb * qb - qa * qc;
        if (disc >= 0) {
            double t = (-qb - std::sqrt(disc)) / qa;
            double s = md + t * nd;
            if (t >= 0 && s >= 0 && s <= len2) {
                tHit = t;
                found = true;
            }
        }
    }
    // The end caps.
    for (const glm::dvec3& end : {a, b}) {
        glm::dvec3 oc = o - end;
        double bb = glm::dot(oc, d), cc = glm::dot(oc, oc) - radius * radius;
        double disc = bb * bb - cc;
        if (disc < 0) continue;
        double t = -bb - std::sqrt(disc);
        if (t >= 0 && (!found || t < tHit)) {
            tHit = t;
            found = true;
        }
    }
    return found;
}

}  // namespace

glm::vec3 BoxShape::ClosestPoint(const glm::vec3& point) const {
    return centerPoint + glm::clamp(point - centerPoint, -half, half);
}

std::optional<ShapeHit> BoxShape::Cast(const ShapeCast& cast) const {
    double radius = std::max(0.0, double(cast.radius));
    double tMax = double(cast.maxDistance);
    glm::dvec3 d(cast.direction);
    double dLength = glm::length(d);
    if (!(dLength > 0) || !(tMax >= 0)) return std::nullopt;
    d /= dLength;
    glm::dvec3 o = glm::dvec3(cast.origin) - glm::dvec3(centerPoint);
    glm::dvec3 h(half);

    if (radius > 0) {
        glm::dvec3 nearest = glm::clamp(o, -h, h);
        glm::dvec3 gap = o - nearest;
        if (glm::dot(gap, gap) <= radius * radius) {
            double gapLength = glm::length(gap);
            ShapeHit hit;
            hit.distance = 0;
            if (gapLength > 1e-12) {
                hit.point = glm::vec3(nearest + glm::dvec3(centerPoint));
                hit.normal = glm::vec3(gap / gapLength);
            } else {
                // The centre is inside: the nearest face is the way out.
                int axis = 0;
                double best = kInfinity;
                for (int i = 0; i < 3; ++i) {
                    double room = h[i] - std::fabs(o[i]);
                    if (room < best) {
                        best = room;
                        axis = i;
                    }
                }
                glm::dvec3 face = o;
                face[axis] = std::copysign(h[axis], o[axis]);
                hit.point = glm::vec3(face + glm::dvec3(centerPoint));
                hit.normal = -glm::vec3(d);
            }
            return hit;
        }
    }

    // The box grown by the radius, entered through a face...
    double t;
    int axis;
    if (!SlabEntry(o, d, h + radius, t, axis) || t > tMax) return std::nullopt;
    glm::dvec3 p = o + t * d;
    // ...counts when the entry lies over a face of the real box; over an edge or a corner
    // the rounded edge (a capsule) is the real surface.
    int outsideCount = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis && std::fabs(p[i]) > h[i]) ++outsideCount;
    if (radius > 0 && outsideCount > 0) {
        glm::dvec3 corner;
        for (int i = 0; i < 3; ++i) corner[i] = std::copysign(h[i], p[i]);
        bool found = false;
        double best = kInfinity;
        for (int i = 0; i < 3; ++i) {
            // The three edges meeting at the corner nearest the entry (all three cover the
            // corner region; over an edge region the other two miss or come later).
            glm::dvec3 other = corner;
            other[i] = -corner[i];
            double tEdge = 0;
            if (CapsuleEntry(o, d, corner, other, radius, tEdge) && tEdge < best) {
                best = tEdge;
                found = true;
            }
        }
        if (!found || best > tMax) return std::nullopt;
        t = best;
        p = o + t * d;
    }

    glm::dvec3 nearest = glm::clamp(p, -h, h);
    ShapeHit hit;
    hit.distance = float(t);
    if (radius > 0) {
        glm::dvec3 gap = p - nearest;
        double gapLength = glm::length(gap);
        hit.point = glm::vec3(nearest + glm::dvec3(centerPoint));
        hit.normal = gapLength > 1e-12 ? glm::vec3(gap / gapLength) : -glm::vec3(d);
    } else {
        glm::dvec3 normal(0);
        normal[axis] = d[axis] > 0 ? -1 : 1;
        hit.point = glm::vec3(p + glm::dvec3(centerPoint));
        hit.normal = glm::vec3(normal);
    }
    return hit;
}

}  // namespace engine
