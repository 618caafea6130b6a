#pragma once
// The drag reader: while the pointer is held on the game's touch surface, it casts a ray from
// the main camera through the pointer onto the horizontal plane through the pan (as it stood when
// the reader started) and turns the movement of that point into `delta`, this frame's horizontal
// world displacement times `speedScale`. The first frame of every drag gives zero, so touching
// down never jumps the pan. One in the scene; its results are shared (static per World).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Move : public engine::Component {
public:
    // World units moved by the drag during the last frame (y = 0), already scaled.
    static glm::vec3 delta();
    static void SetDelta(const glm::vec3& value);
    // Sensitivity factor, 1 at program start (the options set 0.5, 1, 1.5 or 2).
    static float speedScale();
    static void SetSpeedScale(float f);

    void Start() override;

private:
    engine::Routine CR_Drag();
};
