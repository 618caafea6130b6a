#pragma once
// Frames the cooking scene on any screen: every frame, while `cam` is enabled, the main camera's
// vertical field of view and its sideways and upward offset on its holder are the narrowest
// that show every point of `points` (the stove, the pan at every place it can reach, the brought
// dish) inside the screen, a margin from its edges, and outside every rectangle the in-game
// display covers (`hud`: the buttons and the banner, in screen pixels). The holder keeps its
// tilt; the camera looks along it from `distance` back. Recomputed only when the screen, the
// display's rectangles or the tilt change.
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class PlayAreaFit : public engine::Component {
public:
    // A rectangle of the screen in pixels, origin bottom left: (x0, y0, x1, y1).
    using Rect = glm::vec4;
    struct Fit {
        float fieldOfView = 14;   // vertical, degrees
        glm::vec2 offset{0};      // the camera's place on its holder, right and up
    };

    engine::Ref<engine::Camera> cam;
    std::vector<glm::vec3> points;        // world points that must show
    std::function<std::vector<Rect>(glm::vec2 screen)> hud;  // what the display covers
    float distance = 40;                  // the camera's distance back along the holder's view
    float margin = 0.02f;                 // share of the screen kept free at each edge

    // The fit for a holder turned by `facing` (at the origin) on a screen of `screen` pixels.
    static Fit Solve(const std::vector<glm::vec3>& points, const glm::quat& facing, float distance, glm::vec2 screen,
                     const std::vector<Rect>& hud, float margin);

    void Update() override;

private:
    glm::vec2 lastScreen{-1};
    glm::quat lastFacing{0, 0, 0, 0};
    std::vector<Rect> lastHud;
    Fit fit;
};
