/*
 * Runs one endless routine that adds the drag, scaled by the pan's speed, to the backdrop's
 * position each frame; with no pan the factor is 2.
 */
#include "game/Background/Background.h"

#include "engine/core/Transform.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"

void Background::Start() { StartRoutine("CR_Follow", CR_Follow()); }

engine::Routine Background::CR_Follow() {
    for (;;) {
        const FryingPan* pan = FryingPan::instance();
        const float speed = pan ? pan->speed : 2.0f;
        transform().SetPosition(transform().position() + Move::delta() * speed);
        co_await engine::NextFrame();
    }
}
