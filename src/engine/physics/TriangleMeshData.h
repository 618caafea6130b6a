#pragma once
// Plain triangle data: points, one normal per point, and three indices per triangle. A
// triangle (a, b, c) faces the side cross(b - a, c - a) points to, the rule engine::Mesh uses,
// so the arrays can go into a Mesh as they are.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct TriangleMeshData {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;

    int triangleCount() const { return int(indices.size() / 3); }
};

}  // namespace engine
