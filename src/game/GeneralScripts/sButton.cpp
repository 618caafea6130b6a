/*
 * Filters clicks by time, passes accepted ones to the engine's button and then plays a scale
 * wobble. Show() and Hide() switch the graphics' enabled state, not the object, so the button
 * stays active while hidden.
 */
#include "game/GeneralScripts/sButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

const std::vector<engine::Ref<engine::Graphic>>& sButton::graphics() {
    // A flag rather than an emptiness test, so a button without graphics is searched only once.
    // Graphics added below it later are not in the list.
    if (!collected) {
        collected = true;
        for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>(true))
            graphicList.emplace_back(g);
    }
    return graphicList;
}

void sButton::Show(bool visible) {
    if (!visible) {
        Hide();
        return;
    }
    // Switched separately because the target graphic need not lie on or below the button.
    if (engine::Graphic* g = targetGraphic.get()) g->SetEnabled(true);
    for (const auto& g : graphics())
        if (g) g->SetEnabled(true);
    transform().SetLocalScale(glm::vec3(1));
}

void sButton::Hide() {
    if (engine::Graphic* g = targetGraphic.get()) g->SetEnabled(false);
    for (const auto& g : graphics())
        if (g) g->SetEnabled(false);
    transform().SetLocalScale(glm::vec3(1));
}

void sButton::Press() {
    const double now = world().time.unscaledTime;
    if (!allowMashing && now - lastClickTime < clickInterval) return;
    lastClickTime = now;
    engine::Button::Press();
    // Tested after the listeners have run, as one of them may have switched this object off.
    if (gameObject().activeInHierarchy()) RestartRoutine("CR_Click", CR_Click());
}

engine::Routine sButton::CR_Click() {
    float f = 0;
    do {
        f = std::min(1.0f, f + 2 * world().time.deltaTime);
        // Two sine swings that fade as f goes from 0 to 1: at f = 0.125 the scale is 1 + 0.2 *
        // 0.875 = 1.175, and at f = 1 the factor is 0, so it settles at 1.
        float s = 1 + 0.2f * (1 - f) * std::sin(4 * std::numbers::pi_v<float> * f);
        transform().SetLocalScale({s, s, 1});
        co_await engine::NextFrame();
    } while (f < 1);
}
