#pragma once
// Small meshes every scene needs: flat rectangles for sprites, backdrops and floors. Each comes
// with normals and texture coordinates (0..1 across the rectangle) and is wound clockwise as
// seen from its front (see Mesh.h).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

namespace PrimitiveMesh {

// A `width` x `height` rectangle in the XY plane facing -Z (toward a camera looking along +Z).
// `pivot` is the point of the rectangle at the origin, in rectangle units: (0.5, 0.5) centred,
// (0.5, 0) standing on the origin (a flame, a tree line). uv (0, 0) at the bottom left.
std::shared_ptr<Mesh> Quad(float width, float height, glm::vec2 pivot = glm::vec2(0.5f),
                           std::string name = "Quad");

// A `width` x `depth` rectangle in the XZ plane facing +Y, centred on the origin; uv (0, 0) at
// (-x, -z). `tiles` repeats the texture coordinates that many times across each side.
std::shared_ptr<Mesh> Plane(float width, float depth, glm::vec2 tiles = glm::vec2(1), std::string name = "Plane");

}  // namespace PrimitiveMesh

}  // namespace engine
