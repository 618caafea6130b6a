#pragma once
// For shaders that shade by position: every vertex's element-local x and y (canvas units) go
// into its colour's red and green; blue 0, alpha 1.
#include "engine/core/Component.h"
#include "engine/ui/MeshModifier.h"

class PositionToColor : public engine::Component, public engine::IMeshModifier {
public:
    void ModifyMesh(engine::UIMesh& mesh, const engine::Graphic&) override {
        for (engine::UIVertex& v : mesh.vertices) v.color = {v.position.x, v.position.y, 0, 1};
    }
};
