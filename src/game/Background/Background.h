#pragma once
// The backdrop behind the cooking scene: from the moment it starts, every frame it moves by the
// drag (Move::delta) times the pan's `speed` (2), so it slides twice as far as the pan.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class Background : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine CR_Follow();
};
