#pragma once
// Changes the geometry of the graphic on the same object after it has built it and before it is
// drawn: drop shadows, outlines, per-vertex data for special shaders. Modifiers run in the order
// of the object's components; only enabled ones run. Positions are still element-local.
#include "engine/ui/UIMesh.h"

namespace engine {

class Graphic;

struct IMeshModifier {
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UIMesh& mesh, const Graphic& graphic) = 0;
};

}  // namespace engine
