/*
 * Maps points between camera viewports, screen pixels and the main canvas in small chained steps.
 * CanvasSize supplies the scale, while LocalToWorld and WorldToLocal carry a point through the
 * canvas's transform. These three look the canvas up on each call and fall back to the current
 * screen size without one, so the conversions built on them need no canvas check.
 */
#include "game/GeneralScripts/MainCanvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/Services/Instance.h"

MainCanvas* MainCanvas::instance() { return OptionalInstance(&SceneServices::mainCanvas); }

engine::Canvas* MainCanvas::canvas() const {
    return gameObject().GetComponent<engine::Canvas>();
}

engine::RectTransform& MainCanvas::rectTransform() const {
    return engine::RectOf(gameObject());
}

glm::vec2 MainCanvas::CanvasSize() {
    if (MainCanvas* main = instance()) return main->rectTransform().size();
    return engine::Input::Current().screenSize();
}

glm::vec3 MainCanvas::LocalToWorld(const glm::vec2& local) {
    if (MainCanvas* main = instance()) {
        main->rectTransform().ApplyChain();
        return main->transform().TransformPoint({local, 0});
    }
    // Canvas-local points start at the centre, pixels at the corner: on an 800 x 600 screen (0, 0)
    // becomes (400, 300). WorldToLocal subtracts the same half, so the two stay inverse.
    return {local + engine::Input::Current().screenSize() * 0.5f, 0};
}

glm::vec2 MainCanvas::WorldToLocal(const glm::vec3& world) {
    if (MainCanvas* main = instance()) {
        main->rectTransform().ApplyChain();
        return glm::vec2(main->transform().InverseTransformPoint(world));
    }
    return glm::vec2(world) - engine::Input::Current().screenSize() * 0.5f;
}

glm::vec2 MainCanvas::CamP2VP(const glm::vec3& pos, const engine::Camera* cam) {
    if (!cam) return {0, 0};
    return glm::vec2(cam->WorldToViewportPoint(pos));
}

glm::vec2 MainCanvas::CamP2UILP(const glm::vec3& pos, const engine::Camera* cam) {
    if (!cam) return {0, 0};
    glm::vec2 s = CanvasSize();
    return CamP2VP(pos, cam) * s - s * 0.5f;
}

glm::vec3 MainCanvas::CamP2UIWP(const glm::vec3& wpos, const engine::Camera* cam) {
    // Without a camera this gives the canvas's centre in world space, not world zero, since the
    // (0, 0) from CamP2UILP still goes through LocalToWorld.
    return LocalToWorld(CamP2UILP(wpos, cam));
}

glm::vec2 MainCanvas::VP2UIP(const glm::vec2& vpos) {
    return (vpos - 0.5f) * CanvasSize();
}

glm::vec3 MainCanvas::VP2UIWP(const glm::vec2& vpos) {
    return LocalToWorld(VP2UIP(vpos));
}

glm::vec2 MainCanvas::UIP2VP(const glm::vec3& uipos) {
    glm::vec2 s = CanvasSize();
    glm::vec2 local = WorldToLocal(uipos);
    return {local.x / s.x + 0.5f, local.y / s.y + 0.5f};
}

glm::vec2 MainCanvas::SQVPOS2UIPOS(const glm::vec2& sqvpos) {
    glm::vec2 s = CanvasSize();
    return sqvpos * std::min(s.x, s.y);
}

glm::vec2 MainCanvas::GUIP2UIP(const glm::vec2& guip) {
    glm::vec2 screen = engine::Input::Current().screenSize();
    return (guip / screen - 0.5f) * CanvasSize();
}

glm::vec3 MainCanvas::GUIP2UIWP(const glm::vec2& guip) {
    return VP2UIWP(guip / engine::Input::Current().screenSize());
}

glm::vec2 MainCanvas::UIP2SP(const glm::vec3& uipos) {
    return glm::vec2(uipos);
}

glm::ivec2 MainCanvas::RectTransformToTextureSize(const engine::RectTransform& rt) {
    auto corners = rt.GetWorldCorners();
    // nearbyint rounds half to even in the default rounding mode.
    glm::vec2 lo = UIP2SP(corners[0]), hi = UIP2SP(corners[2]);
    // Each edge is rounded before subtracting, so rectangles sharing an edge get sizes that meet
    // exactly: edges 0.4 and 10.6 give 11 - 0 = 11, though the width is 10.2.
    return glm::ivec2(int(std::nearbyint(hi.x)) - int(std::nearbyint(lo.x)),
                      int(std::nearbyint(hi.y)) - int(std::nearbyint(lo.y)));
}

glm::vec2 MainCanvas::GetRectTransformSize(const engine::RectTransform& rt) {
    auto corners = rt.GetWorldCorners();
    // The canvas's position cancels out in the difference. For a rotated rectangle this is the
    // extent of its diagonal, not its side lengths.
    return WorldToLocal(corners[2]) - WorldToLocal(corners[0]);
}
