/*
 * Recomputes the camera's field of view from the render screen's size on every update.
 */
#include "game/Scripts/Zoom.h"

#include <algorithm>

#include "engine/render/Graphics.h"

float Zoom::FieldOfViewFor(int screenWidth, int screenHeight) {
    if (screenWidth > screenHeight) return 8;
    // A screen 800 wide and 1600 high gives 16 degrees; the max keeps a width of 0 from dividing
    // by zero.
    return 8.0f * float(screenHeight) / float(std::max(screenWidth, 1));
}

void Zoom::Update() {
    engine::Camera* camera = cam.get();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const engine::Graphics& g = engine::Graphics::Of(world());
    camera->fieldOfView = FieldOfViewFor(g.screenWidth(), g.screenHeight());
}
