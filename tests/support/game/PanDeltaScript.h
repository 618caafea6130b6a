#pragma once
// Sets Move's delta every frame, after the drag reader and before the pan (SimSandbox's drive).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class PanDeltaScript : public engine::Component {
public:
    // The delta to set each frame; none while null.
    glm::vec3* delta = nullptr;
    void Begin();

private:
    engine::Routine Drive();
};
