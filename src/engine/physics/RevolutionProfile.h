#pragma once
// The meridian of a surface of revolution: a curve in the half-plane (r, y), r >= 0, that is
// turned about the local Y axis. It is built from a start point by straight lines and circular
// arcs, so the surface is made of disks, cones, cylinders, spheres and torus pieces, all of
// which have exact ray and sphere casts (RevolutionShape). The surface is a thin shell, open at
// its ends, hit from both sides.
//
// A frying pan, for instance: a flat bottom from the axis, then an arc that bends upward into
// the rim, then a short straight wall:
//     RevolutionProfile pan({0, 0});
//     pan.LineTo({1.1f, 0}).TurnArc(0.5f, 60).Line(0.15f);
// The left side of the direction of travel is the surface's front (the pan's inside here);
// Triangulate() points its normals there.
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/TriangleMeshData.h"

namespace engine {

class RevolutionProfile {
public:
    // One piece of the curve. Arcs are kept at 90 degrees or less (longer turns are split).
    struct Segment {
        enum class Kind { Line, Arc };
        Kind kind = Kind::Line;
        glm::dvec2 start{0}, end{0};  // (r, y)
        // Arcs: centre, radius, angle of `start` about the centre (radians, from +r toward +y)
        // and the signed sweep (radians; positive is counter-clockwise in the (r, y) plane).
        glm::dvec2 center{0};
        double radius = 0;
        double startAngle = 0;
        double sweep = 0;

        // Unit direction of travel at the start and at the end.
        glm::dvec2 StartTangent() const;
        glm::dvec2 EndTangent() const;
    };

    // An empty profile (a surface with nothing in it).
    RevolutionProfile() = default;
    // A profile starting at (r, y). Points left of the axis (r < 0) are moved onto it with an
    // error logged; so are they by LineTo.
    explicit RevolutionProfile(glm::vec2 start);
    // A polyline through the points, e.g. samples of a height curve y(r).
    static RevolutionProfile Polyline(std::span<const glm::vec2> points);

    // A straight line from the current end to `point` (r >= 0). A zero-length line is skipped.
    RevolutionProfile& LineTo(glm::vec2 point);
    // A straight line of `length` on along the current direction of travel. Needs a segment
    // before it (else it logs an error and adds nothing).
    RevolutionProfile& Line(float length);
    // An arc of `radius` that leaves the current end along the current direction of travel and
    // turns by `turnDegrees` (positive: counter-clockwise, bending toward +y when heading along
    // +r). Needs a segment before it and a radius above 0; an arc that would cross the axis is
    // left out. Each failure logs an error and adds nothing.
    RevolutionProfile& TurnArc(float radius, float turnDegrees);

    const std::vector<Segment>& segments() const { return parts; }
    bool empty() const { return parts.empty(); }
    glm::vec2 start() const { return glm::vec2(first); }
    glm::vec2 end() const;

    // Extent of the curve: smallest and largest r and y (r of the axis counts when touched).
    glm::vec2 minimum() const;
    glm::vec2 maximum() const;

    // The same curve scaled about the origin by `scale` (> 0), upside down when `flipY`.
    RevolutionProfile Scaled(double scale, bool flipY) const;

    // A triangle mesh of the surface with `sides` columns around the axis and arcs cut every
    // `arcStepDegrees` or finer. Points lie on the surface; normals are the exact surface normals
    // on the front side, which the triangles face; the centre of a disk gets no slivers.
    TriangleMeshData Triangulate(int sides, float arcStepDegrees) const;

private:
    static bool StaysRightOfAxis(const Segment& arc);

    glm::dvec2 first{0};
    std::vector<Segment> parts;
};

}  // namespace engine
