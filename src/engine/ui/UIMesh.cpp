/*
 * Appends quads as four vertices and two triangles each, so many quads share one pair of buffers.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

void UIMesh::AddQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color) {
    const glm::vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    const glm::vec2 uvs[4] = {{uvLo.x, uvLo.y}, {uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}};
    AddQuad(corners, uvs, color);
}

void UIMesh::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color) {
    // Taken before the vertices are added, so indices point at this quad: with 4 vertices present,
    // they are 4, 5, 6 and 4, 6, 7.
    auto base = uint32_t(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({glm::vec3(corners[i], 0), uvs[i], color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace engine
