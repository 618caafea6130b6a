#pragma once
// A seasoning that is shown at height 2 above the food and shakes its model for a second.
#include "engine/core/Routine.h"
#include "game/Seasonings/Seasoning.h"

class Ssng_shake : public Seasoning {
public:
    // Show, restart the shaking, move to (pos.x, 2, pos.z), hide one second from now.
    void Enter(const glm::vec3& pos) override;

private:
    engine::Routine CR_Enter();
};
