/*
 * Turns pointer movement into a world displacement that other components read through the static
 * accessors. CR_Drag projects the pointer onto a fixed horizontal plane each frame and stores the
 * difference from the previous point in the World's MoveState. Because the state belongs to the
 * World and not to the component, it can be read or set without a Move object.
 */
#include "game/FlyingPan/Move.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/GeneralScripts/CanvasTouchDetector.h"
#include "game/GeneralScripts/sInput.h"

namespace {
struct MoveState {
    glm::vec3 delta{0};
    float speedScale = 1;
};
MoveState& State() { return engine::World::Current().registry.Get<MoveState>(); }
}  // namespace

glm::vec3 Move::delta() { return State().delta; }
void Move::SetDelta(const glm::vec3& value) { State().delta = value; }
float Move::speedScale() { return State().speedScale; }
void Move::SetSpeedScale(float f) { State().speedScale = f; }

void Move::Start() { StartRoutine("CR_Drag", CR_Drag()); }

engine::Routine Move::CR_Drag() {
    glm::vec3 lastPoint(0);
    bool hasLastPoint = false;
    FryingPan* pan = FryingPan::instance();
    // The plane y = planeY (normal up), through the pan where it stood when we started.
    const float planeY = pan ? pan->transform().position().y : 0.0f;
    for (;;) {
        MoveState& s = State();
        if (!CanvasTouchDetector::isPointerHeld()) {
            s.delta = glm::vec3(0);
            // Forgetting the point on release makes the next touch start from its own position,
            // not from where the last drag ended.
            hasLastPoint = false;
        } else if (engine::Camera* cam = engine::Camera::main()) {
            engine::Ray ray = cam->ScreenPointToRay(sInput::mousePosition());
            float denom = ray.direction.y;
            // A ray almost parallel to the plane would make the division below blow up.
            if (std::fabs(denom) > 1e-6f) {
                // From a height of 10 with direction y = -0.5 and the plane at 0, the distance is
                // 20; a negative one would mean the plane lies behind the camera.
                float distance = (planeY - ray.origin.y) / denom;
                if (distance > 0) {
                    glm::vec3 p = ray.GetPoint(distance);
                    if (hasLastPoint) {
                        s.delta = p - lastPoint;
                        s.delta.y = 0;
                    } else {
                        s.delta = glm::vec3(0);
                        hasLastPoint = true;
                    }
                    // The unscaled point is kept and only delta is scaled: a move from x = 1 to
                    // 1.4 at scale 1.5 gives 0.6, and the next frame still measures from 1.4.
                    lastPoint = p;
                    s.delta *= s.speedScale;
                }
            }
        }
        co_await engine::NextFrame();
    }
}
