#pragma once
// Where a point of the 3D scene shows on the canvas, for the counters that follow foods and the
// score that drifts up from them.
#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"

class sUI {
public:
    // The rectangle of the scene's main canvas (MainCanvas), or nullptr.
    static engine::RectTransform* canvasRect();

    // World `pos` as a canvas-local point (origin at the canvas's centre, canvas units) as the
    // main camera sees it; (0, 0) without a main camera. With the camera narrowed to a
    // letterbox (LockViewportRatio) the short axis is stretched back by the rectangle's ratio.
    static glm::vec2 WP2UIP(const glm::vec3& pos);
};
