#pragma once
// Puts its object at its parent's origin when it is made (copies placed under a moving holder).
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class ZeroLocal : public engine::Component {
public:
    void Awake() override { transform().SetLocalPosition(glm::vec3(0)); }
};
