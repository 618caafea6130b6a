#pragma once
// The procedural meshes of the main scene's props (MainWorld): the pan's and the dish's surface
// curves (their colliders use the same curves), shapes turned about Y from a (r, y) polyline,
// the pan's handle and the stove's box. Texture coordinates follow docs/art.md ("How textures
// are laid out").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RevolutionProfile.h"

namespace engine {
class Mesh;
}

namespace SceneMeshes {

// The pan's surface (local units; the inside is its front): flat to r = 1, then a rim bending
// up by 64.4 degrees to its lip at r = 1.505, 0.32 up.
engine::RevolutionProfile PanProfile();
// The dish's surface: flat to r = 0.9, then a low rim out to r = 1.27.
engine::RevolutionProfile DishProfile();

struct ProfilePoint {
    glm::vec2 p;       // (r, y)
    glm::vec2 normal;  // toward the profile's front (left of the direction of travel)
};
// The profile as a polyline, arcs cut every `stepDegrees` or finer.
std::vector<ProfilePoint> SampleProfile(const engine::RevolutionProfile& profile, float stepDegrees);
// The points of SampleProfile alone.
std::vector<glm::vec2> ProfileLine(const engine::RevolutionProfile& profile, float stepDegrees);

// Texture coordinate of a lathed point: profile index i, column k (0..sides; the last column
// repeats the first, for the seam) and the point itself.
using LatheUv = std::function<glm::vec2(int i, int k, const glm::vec3& point)>;
// Turns a (r, y) polyline about Y in `sides` columns.
std::shared_ptr<engine::Mesh> Lathe(const std::vector<glm::vec2>& line, int sides, const LatheUv& uv,
                                    const std::string& name);
// Planar from above: u, v = 0.5 + (x, z) / (2 * radius).
LatheUv PlanarUv(float radius);

// A tube along +x of `length`, `radius` at the start and `endRadius` at the end, 8 sides,
// flattened a little like a real handle, with end caps; u along it, v once around (0.25 on top).
std::shared_ptr<engine::Mesh> Tube(float length, float radius, float endRadius, const std::string& name);

// An axis-aligned box from `min` to `max` with two sub-meshes: 0 the top face (uv planar over
// it), 1 the front (-z) and the two sides (uv across each face, v up).
std::shared_ptr<engine::Mesh> StoveBox(const glm::vec3& min, const glm::vec3& max);

}  // namespace SceneMeshes
