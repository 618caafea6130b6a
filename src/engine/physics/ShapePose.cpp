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

ShapeCast ShapePose::ToLocal(const ShapeCast& worldCast) const {
    ShapeCast local = worldCast;
    glm::quat inverse = glm::conjugate(rotation);
    local.origin = inverse * (worldCast.origin - position);
    local.direction = inverse * worldCast.direction;
    return local;
}

ShapeHit ShapePose::ToWorld(const ShapeHit& localHit) const {
    ShapeHit world = localHit;
    world.point = position + rotation * localHit.point;
    world.normal = rotation * localHit.normal;
    return world;
}

}  // namespace engine
