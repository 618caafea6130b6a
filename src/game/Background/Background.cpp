/*
 * Moves the backdrop each frame to its starting place plus the pan's scaled offset.
 */
#include "game/Background/Background.h"

#include "engine/core/Transform.h"
#include "game/FlyingPan/FryingPan.h"

void Background::Start() {
    home = transform().position();
    StartRoutine("CR_Follow", CR_Follow());
}

engine::Routine Background::CR_Follow() {
    for (;;) {
        if (const FryingPan* pan = FryingPan::instance()) {
            const glm::vec3 at = pan->transform().position();
            // Computed from `home`, so no error builds up; the 1e-3 tolerates rounding at the
            // limit.
            if (glm::length(at) <= FryingPan::moveLimit + 1e-3f) transform().SetPosition(home + glm::vec3(at.x, 0, at.z) * pan->speed);
        }
        co_await engine::NextFrame();
    }
}
