#pragma once
// The main canvas and the conversions between the 3D scene, the screen and the canvas. With
// w, h the canvas rectangle's size (canvas units):
//   viewport point: (0, 0) bottom-left to (1, 1) top-right of a camera's rectangle;
//   canvas-local:   the canvas's own space, origin at its centre, canvas units;
//   canvas world:   the canvas's world space (screen pixels for the screen-space canvas);
//   GUI point:      screen pixels from the bottom-left.
// Without a main canvas in the scene the size is the screen's (one unit per pixel).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
}

class MainCanvas : public engine::Component {
public:
    // The scene's main canvas (SceneServices), or nullptr.
    static MainCanvas* instance();

    engine::Canvas* canvas() const;
    engine::RectTransform& rectTransform() const;

    // The camera's viewport point of world `pos`; (0, 0) without a camera.
    static glm::vec2 CamP2VP(const glm::vec3& pos, const engine::Camera* cam);
    // That viewport point as a canvas-local point (vp * (w, h) - (w, h) / 2); (0, 0) without a camera.
    static glm::vec2 CamP2UILP(const glm::vec3& pos, const engine::Camera* cam);
    // The same point in the canvas's world space.
    static glm::vec3 CamP2UIWP(const glm::vec3& wpos, const engine::Camera* cam);
    // Viewport point to canvas-local: ((x - 0.5) w, (y - 0.5) h); and to canvas world.
    static glm::vec2 VP2UIP(const glm::vec2& vpos);
    static glm::vec3 VP2UIWP(const glm::vec2& vpos);
    // Canvas world point to viewport: (x / w + 0.5, y / h + 0.5) of its canvas-local point.
    static glm::vec2 UIP2VP(const glm::vec3& uipos);
    // A point in units of the canvas's shorter side: sqvpos * min(w, h).
    static glm::vec2 SQVPOS2UIPOS(const glm::vec2& sqvpos);
    // GUI point (screen pixels) to canvas-local, and to canvas world.
    static glm::vec2 GUIP2UIP(const glm::vec2& guip);
    static glm::vec3 GUIP2UIWP(const glm::vec2& guip);
    // Canvas world point to screen pixels (the screen-space canvas's world is the screen).
    static glm::vec2 UIP2SP(const glm::vec3& uipos);
    // The rectangle's size on screen in whole pixels: corner screen points rounded (ties to
    // even), top-right minus bottom-left.
    static glm::ivec2 RectTransformToTextureSize(const engine::RectTransform& rt);
    // The same difference in canvas-local units (not rounded).
    static glm::vec2 GetRectTransformSize(const engine::RectTransform& rt);

private:
    static glm::vec2 CanvasSize();
    static glm::vec3 LocalToWorld(const glm::vec2& local);
    static glm::vec2 WorldToLocal(const glm::vec3& world);
};
