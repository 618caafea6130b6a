#pragma once
// Draws the mesh of its object's MeshFilter with the renderer's materials (material i draws
// sub-mesh i; extra materials draw the last sub-mesh again).
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    const Mesh* meshToDraw() const override;
};

}  // namespace engine
