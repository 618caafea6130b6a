#pragma once
// A rigid placement (position and rotation, no scale) that carries casts into a shape's own
// frame and hits back out. Scale never enters it: every shape bakes its scale into its own
// dimensions, so a sphere stays a sphere and distances stay world distances.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ShapeCast.h"

namespace engine {

struct ShapePose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};

    // Splits a world matrix (translation * rotation * scale, no shear) into its rigid part and
    // its scale (column lengths; the sign of a mirrored matrix goes to y).
    static ShapePose FromMatrix(const glm::mat4& matrix, glm::vec3* scale = nullptr);

    ShapeCast ToLocal(const ShapeCast& worldCast) const;
    ShapeHit ToWorld(const ShapeHit& localHit) const;
    glm::vec3 PointToWorld(const glm::vec3& p) const { return position + rotation * p; }
    glm::vec3 PointToLocal(const glm::vec3& p) const { return glm::conjugate(rotation) * (p - position); }
};

}  // namespace engine
