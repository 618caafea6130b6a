#pragma once
// A drop shadow under the graphic on the same object: a copy of its geometry in `effectColor`,
// moved by `effectDistance` (canvas units) and drawn behind it. With useGraphicAlpha the
// shadow's alpha is multiplied by each vertex's own (a fading graphic fades its shadow).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/MeshModifier.h"

class sShadow : public engine::Component, public engine::IMeshModifier {
public:
    glm::vec4 effectColor{0, 0, 0, 0.5f};
    glm::vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    void ModifyMesh(engine::UIMesh& mesh, const engine::Graphic& graphic) override;

protected:
    // The offsets of the copies, drawn in this order behind the graphic.
    virtual std::vector<glm::vec2> Offsets() const { return {effectDistance}; }
};
