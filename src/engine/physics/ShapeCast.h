#pragma once
// The language of shape queries: a cast (a ray, or a sphere swept along a ray) and the first
// contact it finds. Shapes answer in their own frame; ShapePose carries casts and hits between
// that frame and the world. Lengths in world units.
#include <glm/glm.hpp>

namespace engine {

// A sphere of `radius` swept from `origin` along the unit `direction` over `maxDistance`.
// A radius of 0 is a ray.
struct ShapeCast {
    glm::vec3 origin{0};
    glm::vec3 direction{0, -1, 0};  // unit length
    float maxDistance = 0;
    float radius = 0;
};

// The first contact of a cast.
//   distance: how far the cast's centre travelled until the contact; 0 when the sphere already
//             overlapped the shape where it started.
//   point:    the contact on the shape's surface.
//   normal:   unit; for a sphere, from the contact point toward the sphere's centre (the surface
//             normal on faces); for a ray, the surface normal on the side the ray came from.
struct ShapeHit {
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

}  // namespace engine
