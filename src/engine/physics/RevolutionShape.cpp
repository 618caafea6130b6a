#include "engine/physics/RevolutionShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/PolynomialRoots.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Pieces, paths and contacts
// ---------------------------------------------------------------------------------------------

struct RevolutionShape::Part {
    enum class Kind { Line, Arc, Corner };
    Kind kind = Kind::Line;
    glm::dvec2 a{0}, b{0};             // ends (Corner: the corner point in a), as (r, y)
    glm::dvec2 tangent{0}, normal{0};  // Line: unit direction a -> b, and its front normal
    double length = 0;                 // Line
    glm::dvec2 center{0};              // Arc
    double radius = 0;                 // Arc
    glm::dvec2 fromDir{0}, toDir{0};   // Arc: unit directions from the centre to a and to b
    double turn = 1;                   // Arc: +1 counter-clockwise, -1 clockwise
    glm::dvec2 lo{0}, hi{0};           // extent in (r, y)
    double slack = 0;                  // rounding allowance on the extent
};

// The centre's path o + t·d (unit d) and its meridian coordinates: rho(t)² = A t² + B t + C
// (distance from the axis), y(t) = o.y + t d.y. A path parallel to the axis keeps rho fixed.
struct RevolutionShape::Path {
    glm::dvec3 o{0}, d{0};
    double A = 0, B = 0, C = 0;
    double h = 0;  // o.x d.z - o.z d.x: how far the path's shadow on the floor misses the axis
    bool vertical = false;
    double rho0 = 0;

    double Rho(double t) const { return vertical ? rho0 : std::sqrt(std::max(0.0, (A * t + B) * t + C)); }
    glm::dvec2 Meridian(double t) const { return {Rho(t), o.y + t * d.y}; }
};

struct RevolutionShape::Contact {
    double t = 0;
    glm::dvec2 foot{0};    // nearest profile point, (r, y)
    glm::dvec2 normal{0};  // front normal of the profile at the foot (for rays)
};

namespace {

using Part = RevolutionShape::Part;  // NOLINT: shorthand inside this file only

double Cross(const glm::dvec2& u, const glm::dvec2& v) {
    return u.x * v.y - u.y * v.x;
}
glm::dvec2 Left(const glm::dvec2& v) {
    return {-v.y, v.x};
}

bool InsideArc(const Part& arc, const glm::dvec2& direction) {
    // Arcs are at most 90 degrees, so two half-plane tests bound the wedge.
    return Cross(arc.fromDir, direction) * arc.turn >= -1e-12 &&
           Cross(direction, arc.toDir) * arc.turn >= -1e-12;
}

// The point of a line or arc nearest to q, and the front normal there.
glm::dvec2 NearestOnPart(const Part& part, const glm::dvec2& q, glm::dvec2& normal) {
    if (part.kind == Part::Kind::Line) {
        double s = std::clamp(glm::dot(q - part.a, part.tangent), 0.0, part.length);
        normal = part.normal;
        return part.a + s * part.tangent;
    }
    glm::dvec2 w = q - part.center;
    double len = glm::length(w);
    if (len > 1e-15 && InsideArc(part, w / len)) {
        glm::dvec2 radial = w / len;
        normal = part.turn > 0 ? -radial : radial;
        return part.center + part.radius * radial;
    }
    bool nearA = glm::distance(q, part.a) <= glm::distance(q, part.b);
    glm::dvec2 radial = nearA ? part.fromDir : part.toDir;
    normal = part.turn > 0 ? -radial : radial;
    return nearA ? part.a : part.b;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building
// ---------------------------------------------------------------------------------------------

RevolutionShape::RevolutionShape() = default;
RevolutionShape::RevolutionShape(const RevolutionShape&) = default;
RevolutionShape& RevolutionShape::operator=(const RevolutionShape&) = default;
RevolutionShape::~RevolutionShape() = default;

RevolutionShape::RevolutionShape(const RevolutionProfile& profile) : source(profile) {
    using Segment = RevolutionProfile::Segment;
    const auto& segments = profile.segments();
    if (segments.empty()) return;

    for (const Segment& s : segments) {
        Part part;
        part.a = s.start;
        part.b = s.end;
        part.lo = glm::min(s.start, s.end);
        part.hi = glm::max(s.start, s.end);
        if (s.kind == Segment::Kind::Line) {
            part.kind = Part::Kind::Line;
            part.length = glm::length(s.end - s.start);
            part.tangent = (s.end - s.start) / part.length;
            part.normal = Left(part.tangent);
        } else {
            part.kind = Part::Kind::Arc;
            part.center = s.center;
            part.radius = s.radius;
            part.turn = s.sweep >= 0 ? 1 : -1;
            part.fromDir = (s.start - s.center) / s.radius;
            part.toDir = (s.end - s.center) / s.radius;
            // Extreme points inside the sweep (axis directions).
            const glm::dvec2 axes[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            for (const glm::dvec2& axis : axes) {
                if (InsideArc(part, axis)) {
                    glm::dvec2 p = s.center + s.radius * axis;
                    part.lo = glm::min(part.lo, p);
                    part.hi = glm::max(part.hi, p);
                }
            }
        }
        part.lo.x = std::max(part.lo.x, 0.0);
        part.slack = 1e-9 * (1 + std::max(std::fabs(part.hi.y), part.hi.x));
        parts.push_back(part);
    }

    // Corners: where the curve ends, or turns without a common tangent, a sphere can touch the
    // edge circle itself. A start on the axis heading straight out (a disk's centre) is no edge.
    auto addCorner = [&](const glm::dvec2& p) {
        Part corner;
        corner.kind = Part::Kind::Corner;
        corner.a = corner.b = corner.lo = corner.hi = p;
        corner.slack = 1e-9 * (1 + std::max(std::fabs(p.y), p.x));
        parts.push_back(corner);
    };
    glm::dvec2 first = segments.front().start, last = segments.back().end;
    bool closed = glm::distance(first, last) <= 1e-9;
    auto smooth = [](const glm::dvec2& t0, const glm::dvec2& t1) { return glm::dot(t0, t1) >= 1 - 1e-12; };
    auto isDiskCentre = [](const glm::dvec2& p, const glm::dvec2& tangent) {
        return p.x <= 1e-12 && std::fabs(tangent.y) <= 1e-9;
    };
    for (size_t i = 0; i + 1 < segments.size(); ++i)
        if (!smooth(segments[i].EndTangent(), segments[i + 1].StartTangent())) addCorner(segments[i].end);
    if (closed) {
        if (!smooth(segments.back().EndTangent(), segments.front().StartTangent())) addCorner(first);
    } else {
        if (!isDiskCentre(first, segments.front().StartTangent())) addCorner(first);
        if (!isDiskCentre(last, -segments.back().EndTangent())) addCorner(last);
    }

    glm::dvec2 lo(1e300), hi(-1e300);
    for (const Part& part : parts) {
        lo = glm::min(lo, part.lo);
        hi = glm::max(hi, part.hi);
    }
    boundsMiddleY = 0.5 * (lo.y + hi.y);
    double halfHeight = 0.5 * (hi.y - lo.y);
    boundsRadiusValue = std::sqrt(hi.x * hi.x + halfHeight * halfHeight) * (1 + 1e-6) + 1e-6;
}

// ---------------------------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------------------------

std::optional<ShapeHit> RevolutionShape::ClosestPoint(const glm::vec3& point) const {
    if (parts.empty()) return std::nullopt;
    glm::dvec3 p(point);
    double rho = std::sqrt(p.x * p.x + p.z * p.z);
    glm::dvec2 q(rho, p.y);
    double bestDistance = std::numeric_limits<double>::infinity();
    glm::dvec2 bestFoot{0}, bestNormal{0};
    for (const Part& part : parts) {
        if (part.kind == Part::Kind::Corner) continue;  // ends are covered by their segments
        glm::dvec2 normal;
        glm::dvec2 foot = NearestOnPart(part, q, normal);
        double distance = glm::distance(foot, q);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestFoot = foot;
            bestNormal = normal;
        }
    }
    glm::dvec2 radial = rho > 1e-12 ? glm::dvec2(p.x, p.z) / rho : glm::dvec2(1, 0);
    glm::dvec3 foot(bestFoot.x * radial.x, bestFoot.y, bestFoot.x * radial.y);
    glm::dvec3 gap = p - foot;
    double gapLength = glm::length(gap);
    ShapeHit hit;
    hit.point = glm::vec3(foot);
    hit.normal = gapLength > 1e-9 ? glm::vec3(gap / gapLength)
                                  : glm::vec3(glm::normalize(glm::dvec3(bestNormal.x * radial.x, bestNormal.y,
                                                                        bestNormal.x * radial.y)));
    hit.distance = float(gapLength);
    return hit;
}

// The span [t0, t1] of the path inside the part's extent grown by the sphere's radius (a slab
// in y cut by a ring in r). Nothing outside it can touch the part.
bool RevolutionShape::Window(const Path& path, const Part& part, double radius, double tMax, double& t0,
                             double& t1) const {
    double pad = radius + part.slack;
    double yLo = part.lo.y - pad, yHi = part.hi.y + pad;
    double rOut = part.hi.x + pad, rIn = part.lo.x - pad;
    t0 = 0;
    t1 = tMax;
    if (std::fabs(path.d.y) < 1e-15) {
        if (path.o.y < yLo || path.o.y > yHi) return false;
    } else {
        double ta = (yLo - path.o.y) / path.d.y, tb = (yHi - path.o.y) / path.d.y;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (t0 > t1) return false;
    if (path.vertical) return path.rho0 <= rOut && path.rho0 >= rIn;

    double roots[2];
    if (poly::SolveQuadratic(path.A, path.B, path.C - rOut * rOut, roots) < 2) return false;
    t0 = std::max(t0, roots[0]);
    t1 = std::min(t1, roots[1]);
    if (t0 > t1) return false;
    if (rIn > 0 && poly::SolveQuadratic(path.A, path.B, path.C - rIn * rIn, roots) == 2) {
        if (t0 >= roots[0] && t1 <= roots[1]) return false;  // the whole span is in the hole
        if (t0 > roots[0] && t0 < roots[1]) t0 = roots[1];
    }
    return t0 <= t1;
}

// A line (disk, cone or cylinder): the centre crosses one of the two offset lines n·q = k at
// distance `radius` while its foot lies on the segment.
bool RevolutionShape::LineContact(const Path& path, const Part& part, double radius, double t0, double t1,
                                  Contact& out) const {
    const glm::dvec2 n = part.normal;
    bool found = false;
    auto consider = [&](double t, const glm::dvec2& q) {
        if (!(t >= t0 && t <= t1) || (found && t >= out.t)) return;
        double s = glm::dot(q - part.a, part.tangent);
        double slack = 1e-9 * (1 + part.length);
        if (s < -slack || s > part.length + slack) return;
        out.t = t;
        out.foot = part.a + std::clamp(s, 0.0, part.length) * part.tangent;
        out.normal = n;
        found = true;
    };
    int sides = radius > 0 ? 2 : 1;
    for (int side = 0; side < sides; ++side) {
        double k = glm::dot(n, part.a) + (side == 0 ? radius : -radius);
        if (n.x == 0 || path.vertical) {
            // Horizontal piece (a plane y = const), or a path parallel to the axis (rho fixed):
            // n.x rho + n.y y = k is linear in t.
            if (std::fabs(n.y) < 1e-12 || std::fabs(path.d.y) < 1e-15) continue;
            double rho = n.x == 0 ? path.Rho(0) : path.rho0;
            double y = (k - n.x * rho) / n.y;
            double t = (y - path.o.y) / path.d.y;
            consider(t, n.x == 0 ? path.Meridian(t) : glm::dvec2(rho, y));
            continue;
        }
        // n.x rho(t) = lambda(t) = l0 + l1 t; squared, a quadratic in t. Its discriminant is
        // 4 n.x² E with E = |l0 d_xz - l1 o_xz|² - (n.x h)², written so nothing cancels.
        double l0 = k - n.y * path.o.y, l1 = -n.y * path.d.y;
        double qa = n.x * n.x * path.A - l1 * l1;
        double qb = n.x * n.x * path.B - 2 * l0 * l1;
        double qc = n.x * n.x * path.C - l0 * l0;
        glm::dvec2 w = l0 * glm::dvec2(path.d.x, path.d.z) - l1 * glm::dvec2(path.o.x, path.o.z);
        double e = glm::dot(w, w) - (n.x * path.h) * (n.x * path.h);
        if (e < 0) continue;
        double root = 2 * std::fabs(n.x) * std::sqrt(e);
        double ts[2];
        int count = 0;
        if (std::fabs(qa) <= 1e-14 * (std::fabs(qb) + std::fabs(qc))) {
            if (qb != 0) ts[count++] = -qc / qb;
        } else {
            double q = -0.5 * (qb + std::copysign(root, qb));
            ts[count++] = q / qa;
            if (q != 0) ts[count++] = qc / q;
        }
        for (int i = 0; i < count; ++i) {
            double t = ts[i];
            double lambda = l0 + l1 * t;
            if (lambda * n.x < -1e-9 * (1 + std::fabs(k))) continue;  // the mirrored nappe
            consider(t, glm::dvec2(std::max(0.0, lambda / n.x), path.o.y + t * path.d.y));
        }
    }
    return found;
}

// An arc (torus piece, or sphere when centred on the axis) or a corner circle: the centre
// reaches distance `radius` from the circle in the meridian plane.
bool RevolutionShape::CircleContact(const Path& path, const Part& part, double radius, double t0, double t1,
                                    Contact& out) const {
    bool corner = part.kind == Part::Kind::Corner;
    glm::dvec2 c = corner ? part.a : part.center;
    double arcRadius = corner ? 0 : part.radius;
    // Offset circles: outside and inside the arc; a corner has only its own circle of `radius`.
    std::array<double, 2> offsets{arcRadius + radius, std::fabs(arcRadius - radius)};
    int offsetCount = (corner || radius == 0 || offsets[1] < 1e-12) ? 1 : 2;
    bool found = false;

    for (int which = 0; which < offsetCount; ++which) {
        double m = offsets[size_t(which)];
        bool footAway = which == 0 || arcRadius > radius;  // foot lies on the centre's side
        double roots[4];
        int count = 0;
        if (path.vertical) {
            double dr = path.rho0 - c.x;
            double disc = m * m - dr * dr;
            if (disc < 0 || std::fabs(path.d.y) < 1e-15) continue;
            double s = std::sqrt(disc);
            double ta = (c.y - s - path.o.y) / path.d.y, tb = (c.y + s - path.o.y) / path.d.y;
            roots[0] = std::min(ta, tb);
            roots[1] = std::max(ta, tb);
            count = 2;
        } else if (c.x <= 1e-12) {
            // A sphere about (0, c.y, 0).
            glm::dvec3 oc = path.o - glm::dvec3(0, c.y, 0);
            double b = glm::dot(oc, path.d), cc = glm::dot(oc, oc) - m * m;
            double disc = b * b - cc;
            if (disc < 0) continue;
            double s = std::sqrt(disc);
            roots[0] = -b - s;
            roots[1] = -b + s;
            count = 2;
        } else {
            // A torus: (rho - c.x)² + (y - c.y)² = m², i.e. P(t)² = 4 c.x² rho(t)² with
            // P = rho² + (y - c.y)² + c.x² - m². Solved about the middle of the window, where
            // the roots lie, to keep the quartic well conditioned.
            double tc = 0.5 * (t0 + t1);
            double A = path.A, Bs = 2 * path.A * tc + path.B, Cs = (path.A * tc + path.B) * tc + path.C;
            double y0 = path.o.y + path.d.y * tc - c.y;
            double p2 = A + path.d.y * path.d.y;
            double p1 = Bs + 2 * y0 * path.d.y;
            double p0 = Cs + y0 * y0 + c.x * c.x - m * m;
            double r2 = 4 * c.x * c.x;
            double coefficients[5] = {p0 * p0 - r2 * Cs, 2 * p1 * p0 - r2 * Bs,
                                      p1 * p1 + 2 * p2 * p0 - r2 * A, 2 * p2 * p1, p2 * p2};
            count = poly::RootsInInterval(coefficients, 4, t0 - tc, t1 - tc, roots);
            for (int i = 0; i < count; ++i) roots[i] += tc;
        }
        for (int i = 0; i < count; ++i) {
            double t = roots[i];
            if (!(t >= t0 && t <= t1) || (found && t >= out.t)) continue;
            glm::dvec2 q = path.Meridian(t);
            glm::dvec2 w = q - c;
            double len = glm::length(w);
            if (std::fabs(len - m) > 1e-6 * (1 + m)) continue;  // a root of the mirrored torus
            glm::dvec2 radial = len > 1e-15 ? w / len : glm::dvec2(1, 0);
            if (!footAway) radial = -radial;
            if (!corner && !InsideArc(part, radial)) continue;
            out.t = t;
            out.foot = c + arcRadius * radial;
            out.normal = corner ? radial : (part.turn > 0 ? -radial : radial);
            found = true;
            break;  // roots are ascending
        }
    }
    return found;
}

std::optional<ShapeHit> RevolutionShape::Cast(const ShapeCast& cast) const {
    if (parts.empty()) return std::nullopt;
    double radius = std::max(0.0, double(cast.radius));
    double tMax = double(cast.maxDistance);
    glm::dvec3 d(cast.direction);
    double dLength = glm::length(d);
    if (!(dLength > 0) || !(tMax >= 0)) return std::nullopt;
    d /= dLength;
    glm::dvec3 o(cast.origin);

    // Rejection by the bounding sphere, which also bounds an endless cast.
    {
        glm::dvec3 toCenter = glm::dvec3(0, boundsMiddleY, 0) - o;
        double reach = boundsRadiusValue + radius;
        double along = glm::dot(toCenter, d);
        double nearest = std::clamp(along, 0.0, tMax);
        glm::dvec3 miss = o + nearest * d - glm::dvec3(0, boundsMiddleY, 0);
        if (glm::dot(miss, miss) > reach * reach) return std::nullopt;
        tMax = std::min(tMax, std::max(0.0, along) + reach);
    }

    // Overlap at the start, looked for only when the start is near some piece's extent.
    glm::dvec2 q0(std::sqrt(o.x * o.x + o.z * o.z), o.y);
    bool nearSome = false;
    for (size_t i = 0; radius > 0 && i < parts.size() && !nearSome; ++i) {
        const Part& part = parts[i];
        nearSome = q0.x >= part.lo.x - radius && q0.x <= part.hi.x + radius && q0.y >= part.lo.y - radius &&
                   q0.y <= part.hi.y + radius;
    }
    if (nearSome) {
        std::optional<ShapeHit> nearest = ClosestPoint(cast.origin);
        if (nearest && nearest->distance <= radius) {
            // Overlapping at the start: distance 0, pushed apart along the shortest way out.
            ShapeHit hit = *nearest;
            if (nearest->distance <= 1e-9) hit.normal = -glm::vec3(d);
            hit.distance = 0;
            return hit;
        }
    }

    Path path;
    path.o = o;
    path.d = d;
    path.A = d.x * d.x + d.z * d.z;
    path.B = 2 * (path.o.x * d.x + path.o.z * d.z);
    path.C = path.o.x * path.o.x + path.o.z * path.o.z;
    path.h = path.o.x * d.z - path.o.z * d.x;
    path.vertical = path.A < 1e-14;
    path.rho0 = q0.x;

    Contact best;
    bool found = false;
    auto tryPart = [&](const Part& part, double t0, double t1) {
        Contact contact;
        bool hit = part.kind == Part::Kind::Line ? LineContact(path, part, radius, t0, t1, contact)
                                                 : CircleContact(path, part, radius, t0, t1, contact);
        if (hit && (!found || contact.t < best.t)) {
            best = contact;
            found = true;
        }
    };

    if (path.vertical) {
        // Parallel to the axis, the game's usual cast: the distance from the axis stays fixed,
        // so a piece is in reach only when that distance lies within its extent, and only over
        // the span of heights it covers. The pieces are few; no ordering pays here.
        double inverseDy = 1 / path.d.y;
        for (const Part& part : parts) {
            if (part.kind == Part::Kind::Corner && radius == 0) continue;  // a ray never hits a circle
            double pad = radius + part.slack;
            if (path.rho0 > part.hi.x + pad || path.rho0 < part.lo.x - pad) continue;
            double ta = (part.lo.y - pad - path.o.y) * inverseDy,
                   tb = (part.hi.y + pad - path.o.y) * inverseDy;
            double t0 = std::max(0.0, std::min(ta, tb)),
                   t1 = std::min(found ? best.t : tMax, std::max(ta, tb));
            if (t0 <= t1) tryPart(part, t0, t1);
        }
        return found ? MakeHit(path, best, radius) : std::nullopt;
    }

    // Visit the pieces in order of where the path could first reach them and stop once the
    // next one cannot beat the contact found so far.
    struct Candidate {
        double t0, t1;
        const Part* part;
    };
    constexpr size_t kInline = 48;
    std::array<Candidate, kInline> inlineBuffer;
    std::vector<Candidate> heapBuffer;
    Candidate* candidates = inlineBuffer.data();
    if (parts.size() > kInline) {
        heapBuffer.resize(parts.size());
        candidates = heapBuffer.data();
    }
    size_t candidateCount = 0;
    for (const Part& part : parts) {
        if (part.kind == Part::Kind::Corner && radius == 0) continue;  // a ray never hits a circle
        double t0, t1;
        if (!Window(path, part, radius, tMax, t0, t1)) continue;
        size_t at = candidateCount++;
        while (at > 0 && candidates[at - 1].t0 > t0) {
            candidates[at] = candidates[at - 1];
            --at;
        }
        candidates[at] = {t0, t1, &part};
    }

    for (size_t i = 0; i < candidateCount; ++i) {
        const Candidate& candidate = candidates[i];
        if (found && candidate.t0 >= best.t) break;
        tryPart(*candidate.part, candidate.t0, found ? std::min(candidate.t1, best.t) : candidate.t1);
    }
    return found ? MakeHit(path, best, radius) : std::nullopt;
}

// The contact in three dimensions: the foot turned onto the centre's meridian.
std::optional<ShapeHit> RevolutionShape::MakeHit(const Path& path, const Contact& best, double radius) const {
    glm::dvec3 centre = path.o + best.t * path.d;
    double rho = std::sqrt(centre.x * centre.x + centre.z * centre.z);
    glm::dvec2 radial = rho > 1e-12 ? glm::dvec2(centre.x, centre.z) / rho : glm::dvec2(1, 0);
    glm::dvec3 point(best.foot.x * radial.x, best.foot.y, best.foot.x * radial.y);
    glm::dvec3 normal(best.normal.x * radial.x, best.normal.y, best.normal.x * radial.y);
    if (radius > 0) {
        glm::dvec3 gap = centre - point;
        double gapLength = glm::length(gap);
        if (gapLength > 1e-9 * radius) normal = gap / gapLength;
    }
    if (glm::dot(normal, path.d) > 0 && radius == 0) normal = -normal;

    ShapeHit hit;
    hit.point = glm::vec3(point);
    hit.normal = glm::vec3(glm::normalize(normal));
    hit.distance = float(best.t);
    return hit;
}

}  // namespace engine
