#pragma once
// Mesh utilities for preparing food art.
#include "engine/render/Mesh.h"
#include "engine/render/ViewportRect.h"

class MeshEditor {
public:
    // Maps every texture coordinate (u, v) to (rect.x + rect.width * u, rect.y + rect.height * v),
    // stores them and returns the mesh.
    static engine::Mesh& ShiftUV(engine::Mesh& mesh, const engine::ViewportRect& rect);
};
