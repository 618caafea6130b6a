/*
 * Sets the canvas's scale from the shorter screen side on Awake and again in each LateUpdate, so a
 * resized screen needs no event.
 */
#include "game/Logo/ReferenceCanvasScaler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

float ReferenceCanvasScaler::ScaleFor(float width, float height, float referenceSize) {
    const float shorter = std::min(width, height);
    // A 960 by 1920 screen with reference 480 gives 960 / 480 = 2.
    return shorter > 0 && referenceSize > 0 ? shorter / referenceSize : 1.0f;
}

void ReferenceCanvasScaler::Apply() {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    const glm::vec2 screen = engine::Input::Current().screenSize();
    canvas->referenceResolution = {0, 0};
    canvas->scaleFactor = ScaleFor(screen.x, screen.y, referenceSize);
    canvas->FitScreen(screen);
}
