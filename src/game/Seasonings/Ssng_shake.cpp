/*
 * Shows a seasoning above a point and wobbles its model every frame until the delayed hide clears
 * showing, which ends the loop.
 */
#include "game/Seasonings/Ssng_shake.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void Ssng_shake::Enter(const glm::vec3& pos) {
    // Show has to come before the routine starts, because CR_Enter loops only while showing is
    // true.
    Show();
    RestartRoutine("CR_Enter", CR_Enter());
    transform().SetPosition(glm::vec3(pos.x, 2.0f, pos.z));
    DelayedHide();
}

engine::Routine Ssng_shake::CR_Enter() {
    // One random phase per run, scaled differently for each axis so that the three sines generally
    // fall out of step.
    const float r = engine::Random::Current().value();
    const float speed = 10;
    while (showing) {
        float t = float(world().time.time);
        if (engine::GameObject* m = model.get())
            m->transform().SetLocalPosition(0.2f * glm::vec3(std::sin(t * speed + r), std::sin(t * speed + 1.23f * r),
                                                             std::sin(t * speed + 1.78f * r)));
        co_await engine::NextFrame();
    }
}
