#pragma once
// Plain triangle data: points, one normal per point, and three indices per triangle,
// counter-clockwise seen from the side the normals point to.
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
