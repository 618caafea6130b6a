/*
 * Works out on or off from the game clock alone, keeping no state, so graphics with equal
 * intervals blink in step.
 */
#include "game/UI/Common/UI_Blink.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

void UI_Blink::Update() {
    engine::Graphic* graphic = gameObject().GetComponent<engine::Graphic>();
    if (!graphic) return;
    double period = double(interval_on) + double(interval_off);
    if (period <= 0) return;
    // With 0.5 on and 0.2 off, time 1.5 leaves 0.1 of the 0.7 period: on.
    graphic->SetEnabled(std::fmod(world().time.time, period) < interval_on);
}
