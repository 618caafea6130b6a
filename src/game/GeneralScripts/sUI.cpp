/*
 * Projects a scene point through the main camera, scales it to the main canvas's sizeDelta and
 * corrects one axis for the shape of the camera's rectangle.
 */
#include "game/GeneralScripts/sUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/GeneralScripts/MainCanvas.h"

engine::RectTransform* sUI::canvasRect() {
    MainCanvas* main = MainCanvas::instance();
    return main ? &main->rectTransform() : nullptr;
}

glm::vec2 sUI::WP2UIP(const glm::vec3& pos) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return {0, 0};
    glm::vec2 v = glm::vec2(cam->WorldToViewportPoint(pos));
    engine::RectTransform* rect = canvasRect();
    glm::vec2 s = rect ? rect->sizeDelta : glm::vec2(0);
    glm::vec2 p = v * s - s * 0.5f;
    float rw = cam->rect.width, rh = cam->rect.height;
    // A rectangle 1 wide and 0.5 high doubles p.x; equal sides leave p unchanged.
    if (rw < rh)
        p.y *= rh / rw;
    else if (rh > 0)
        p.x *= rw / rh;
    return p;
}
