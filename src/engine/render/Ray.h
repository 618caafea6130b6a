#pragma once
// A half line: an origin and a unit direction (world units).
#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // normalised by the constructor

    Ray() = default;
    // A zero `direction` stays zero (such a ray hits nothing).
    Ray(const glm::vec3& origin, const glm::vec3& direction)
        : origin(origin),
          direction(glm::length(direction) > 1e-5f ? glm::normalize(direction) : glm::vec3(0)) {}

    // The point `distance` world units along the ray.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
