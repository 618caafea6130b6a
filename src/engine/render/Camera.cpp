/*
 * Derives a camera's pixel rectangle, matrices and coordinate conversions from its transform and
 * settings. Nothing is cached, so a changed setting shows in the next call. Target size feeds the
 * pixel rectangle, which feeds the aspect and then the projection; screen conversions go through
 * viewport coordinates. Enabling registers the camera with its World's Graphics, which does the
 * drawing.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Lists the settings by hand, so a new one must be added here too. registeredWith is left out and
// stays null: the copy has not been added to Graphics until its own OnEnable runs. Both cameras
// share one target texture.
Camera::Camera(const Camera& other)
    : Component(other),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      rect(other.rect),
      depth(other.depth),
      cullingMask(other.cullingMask),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      targetTexture(other.targetTexture),
      onPreRender(other.onPreRender),
      onPostRender(other.onPostRender),
      customAspect(other.customAspect) {}

Camera::~Camera() {
    // Covers a camera destroyed while still enabled; after OnDisable the pointer is null and
    // nothing happens. Graphics must still be alive here.
    if (registeredWith) registeredWith->RemoveCamera(this);
}

void Camera::OnEnable() {
    registeredWith = &Graphics::Of(world());
    registeredWith->AddCamera(this);
}

void Camera::OnDisable() {
    if (registeredWith) registeredWith->RemoveCamera(this);
    registeredWith = nullptr;
}

glm::ivec2 Camera::targetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    const Graphics& graphics = Graphics::Of(world());
    return {graphics.screenWidth(), graphics.screenHeight()};
}

// Clamps the edges rather than the width, so a rectangle hanging over the border is cut, not
// moved: x -0.25 and width 0.5 on an 800-pixel target give 0 to 200. A negative width or height
// becomes 0.
ViewportRect Camera::pixelRect() const {
    const glm::vec2 size(targetSize());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return ViewportRect{x0 * size.x, y0 * size.y, std::max(x1 - x0, 0.0f) * size.x,
                        std::max(y1 - y0, 0.0f) * size.y};
}

int Camera::pixelWidth() const {
    return int(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return int(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // 0 means no override, so SetAspect with zero or a negative value acts like ResetAspect.
    if (customAspect > 0) return customAspect;
    const ViewportRect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    return glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

// The LH_NO variants match the camera's +Z view direction and -1..1 depth. Orthographic size 5
// with aspect 2 spans -10..10 across and -5..5 up.
glm::mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                               orthographicSize, nearClipPlane, farClipPlane);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

// Returns the view distance as z, not clip depth, which is what ViewportToWorldPoint needs to
// reverse it. Under perspective a point behind the camera has negative z and mirrored x and y, so
// check z before using them.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = projectionMatrix() * view;
    float w = clip.w;
    if (std::abs(w) < 1e-12f) w = w < 0 ? -1e-12f : 1e-12f;  // a point in the camera's own plane
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

// With a 60 degree field of view and z 10, half the height is tan(30°) * 10, about 5.77 units, so
// viewport y 1 lies that far above the axis.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * viewport.z;
    const float halfWidth = halfHeight * aspect();
    const glm::vec4 local((viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z, 1);
    return glm::vec3(cameraToWorldMatrix() * local);
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const ViewportRect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const ViewportRect r = pixelRect();
    // An empty rectangle gives 0 instead of a division by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(origin, transform().forward());
    // Perspective rays fan out from the camera's position. nearClipPlane must not be 0, or the two
    // points coincide and leave no direction.
    return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// Searches on each call and returns null when there is no current World or no Graphics in it, so
// callers must check the result.
Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    Graphics* graphics = world->registry.Find<Graphics>();
    if (!graphics) return nullptr;
    for (Camera* camera : graphics->cameras())
        if (camera->gameObject().tag == "MainCamera" && camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

void Camera::Render() {
    Graphics::Of(world()).RenderCamera(*this);
}

}  // namespace engine
