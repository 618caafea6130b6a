#include "engine/physics/ShapePose.h"

namespace engine {

ShapePose ShapePose::FromMatrix(const glm::mat4& matrix, glm::vec3* scale) {
    glm::vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    glm::vec3 s(glm::length(x), glm::length(y), glm::length(z));
    if (glm::dot(glm::cross(x, y), z) < 0) s.y = -s.y;  // mirrored: fold the flip into y
    ShapePose pose;
    pose.position = glm::vec3(matrix[3]);
    if (s.x > 0 && s.y != 0 && s.z > 0) {
        glm::mat3 basis(x / s.x, y / s.y, z / s.z);
        pose.rotation = glm::normalize(glm::quat_cast(basis));
    }
    if (scale) *scale = s;
    return pose;
}

// Most colliders are not turned; skipping the rotation then saves a good share of a cast.
ShapeCast ShapePose::ToLocal(const ShapeCast& worldCast) const {
    ShapeCast local = worldCast;
    local.origin = worldCast.origin - position;
    if (rotation.w != 1) {
        glm::quat inverse = glm::conjugate(rotation);
        local.origin = inverse * local.origin;
        local.direction = inverse * worldCast.direction;
    }
    return local;
}

ShapeHit ShapePose::ToWorld(const ShapeHit& localHit) const {
    ShapeHit world = localHit;
    if (rotation.w != 1) {
        world.point = rotation * localHit.point;
        world.normal = rotation * localHit.normal;
    }
    world.point += position;
    return world;
}

}  // namespace engine
