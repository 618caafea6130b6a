/*
 * Fills a bar by moving its right anchor a step each frame until the share is reached; OnEnable
 * finishes a fill that was cut off by jumping to its target.
 */
#include "game/UI/UI_Result/UI_Result_Bar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

void UI_Result_Bar::SetRate(float rate) { RestartRoutine("CR_SetRate", CR_SetRate(rate)); }

float UI_Result_Bar::AnchorFor(float counter) {
    if (counter == 0) return 0;
    // A share of 0.03 is drawn as 0.1, while 0.4 stays 0.4.
    return counter < 0.1f ? 0.1f : counter;
}

void UI_Result_Bar::Apply(float counter) {
    engine::RectTransform* r = bar.get();
    if (!r) return;
    float x = AnchorFor(counter);
    r->anchorMin = {0, 0};
    r->anchorMax = {x, 1};
    r->sizeDelta = {0, 0};
    // A sliced picture squeezed to nothing would still draw its corners.
    if (auto* graphic = r->gameObject().GetComponent<engine::Graphic>()) graphic->SetEnabled(x > 0);
}

void UI_Result_Bar::OnEnable() {
    UI_Result_Instance::OnEnable();
    if (!filling) return;
    filling = false;
    Apply(fillTarget);
}

engine::Routine UI_Result_Bar::CR_SetRate(float rate) {
    filling = true;
    fillTarget = rate;
    float counter = -0.001f;
    for (;;) {
        float step = world().time.deltaTime;
        // The last step takes `rate` itself, so the exact comparison below ends the loop; starting
        // just under 0 lets a rate of 0 land on it and show no bar.
        counter = std::abs(rate - counter) <= step ? rate : counter + (rate > counter ? step : -step);
        Apply(counter);
        if (counter == rate) break;
        co_await engine::NextFrame();
    }
    filling = false;
}
