#pragma once
// Exact ray and sphere casts against a surface of revolution (a RevolutionProfile turned about
// the local Y axis), in the shape's own frame. Built for the hot per-point casts of soft foods
// against the pan and the dish: a sphere cast costs a fraction of a microsecond, where a swept
// sphere against a fine triangle mesh costs tens.
//
// How it works: the distance from a point to the surface depends only on the point's meridian
// coordinates (distance from the axis, height), so a cast reduces to the plane of the profile.
// A sphere of radius R touches a piece of the profile where its centre crosses that piece's
// offset curve at distance R: offset lines of lines (cones: a quadratic), offset circles of arcs
// (tori: a quartic; spheres when centred on the axis), and circles of radius R about the ends and
// corners of the profile. Casts parallel to the axis, the game's usual case, are closed-form.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RevolutionProfile.h"
#include "engine/physics/ShapeCast.h"

namespace engine {

class RevolutionShape {
public:
    RevolutionShape();
    explicit RevolutionShape(const RevolutionProfile& profile);
    RevolutionShape(const RevolutionShape&);
    RevolutionShape& operator=(const RevolutionShape&);
    ~RevolutionShape();

    // The first contact of the cast with the surface (either side), or none within
    // cast.maxDistance. A sphere that overlaps the surface where it starts hits at distance 0.
    std::optional<ShapeHit> Cast(const ShapeCast& cast) const;

    // The surface point nearest to `point`, with `distance` the gap to it and `normal` the unit
    // direction from the surface toward `point` (the front normal when `point` lies on it).
    // None for an empty profile.
    std::optional<ShapeHit> ClosestPoint(const glm::vec3& point) const;

    // A sphere around the whole surface, in the shape's frame.
    glm::vec3 boundsCenter() const { return glm::vec3(0, float(boundsMiddleY), 0); }
    float boundsRadius() const { return float(boundsRadiusValue); }

    const RevolutionProfile& profile() const { return source; }

    // Pieces of the work, defined in the .cpp.
    struct Part;
    struct Path;
    struct Contact;

private:
    bool Window(const Path& path, const Part& part, double radius, double tMax, double& t0, double& t1) const;
    bool LineContact(const Path& path, const Part& part, double radius, double t0, double t1,
                     Contact& out) const;
    bool CircleContact(const Path& path, const Part& part, double radius, double t0, double t1,
                       Contact& out) const;
    std::optional<ShapeHit> MakeHit(const Path& path, const Contact& contact, double radius) const;

    RevolutionProfile source;
    std::vector<Part> parts;
    double boundsMiddleY = 0;
    double boundsRadiusValue = 0;
};

}  // namespace engine
