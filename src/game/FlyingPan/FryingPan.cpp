/*
 * Moves the pan by the player's drag and plays the short dip of its model. Enter() starts an
 * endless routine that adds each frame's Move::delta() to the position and publishes the resulting
 * velocity, which the oil surface reads for its tilt. The dip runs as a separate routine and
 * shifts only the child model, so it does not disturb the pan's own position.
 */
#include "game/FlyingPan/FryingPan.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/FlyingPan/Move.h"
#include "game/FlyingPan/QueueGate.h"
#include "game/Services/Instance.h"

FryingPan* FryingPan::instance() { return RequiredInstance(&SceneServices::fryingPan, "FryingPan"); }

void FryingPan::Enter() {
    StopAllRoutines();
    StartRoutine("CR_Enter", CR_Enter());
}

void FryingPan::Reset() { transform().SetPosition(glm::vec3(0)); }

void FryingPan::Hide() { transform().SetPosition(glm::vec3(50, 0, 0)); }

void FryingPan::Bounce() { RestartRoutine("CR_Bounce", CR_Bounce()); }

engine::Routine FryingPan::CR_Enter() {
    for (;;) {
        if (allowMove.GetValue() && QueueGate::IsClear()) {
            glm::vec3 delta = Move::delta();
            glm::vec3 p = transform().position() + delta;
            // Beyond the limit the position is scaled back onto the sphere of radius moveLimit
            // around the origin, keeping its direction.
            if (glm::length(p) > moveLimit) p = glm::normalize(p) * moveLimit;
            transform().SetPosition(p);
            float dt = world().time.deltaTime;
            // A frame of zero length would divide by zero, so it reports no velocity.
            velocity = dt > 0 ? delta / dt : glm::vec3(0);
        } else {
            velocity = glm::vec3(0);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine FryingPan::CR_Bounce() {
    float f = 0;
    for (;;) {
        float step = world().time.deltaTime * 10.0f;
        // f runs from 0 to 1 in 0.1 s and lands exactly on 1. With 0.016 s frames it goes 0.16,
        // 0.32 and so on to 0.96, then 1. The sine is largest at f = 0.5, where the model is 0.1
        // lower.
        f = (1.0f - f <= step) ? 1.0f : f + step;
        if (engine::GameObject* m = model.get())
            m->transform().SetLocalPosition(glm::vec3(0, -1, 0) * std::sin(f * 3.14159265f) * 0.1f);
        co_await engine::NextFrame();
        if (f >= 1.0f) {
            // Sets the rest position exactly, since the sine of the rounded pi is not quite 0.
            if (engine::GameObject* m = model.get()) m->transform().SetLocalPosition(glm::vec3(0));
            break;
        }
    }
}
