#pragma once
// A camera: draws the renderers whose layer is in its culling mask, from its object's place,
// into its target texture or onto the screen. The camera looks along its local +Z with +X to
// the right and +Y up (left-handed view space).
//
// Coordinates used by the conversions:
//   viewport: (0, 0) bottom-left to (1, 1) top-right of the camera's rectangle; z = world units
//             in front of the camera, along its view direction.
//   screen:   pixels of the target (the screen, or targetTexture), (0, 0) bottom-left; z as above.
// They are plain math on the camera's placement and settings; no GPU is involved.
//
// Cameras render each frame in order of `depth` (lowest first, ties in the order they were
// enabled). Around its rendering a camera calls OnPreRender/OnPostRender of every enabled
// CameraRenderListener component on its object, then its own onPreRender/onPostRender.
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"
#include "engine/render/ViewportRect.h"

namespace engine {

class Camera;
class Graphics;
class RenderTexture;

// What a camera does to its target before drawing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

// Implemented by components that act around their camera's rendering (a low-resolution target
// taken before, filters and the copy to the screen after).
class CameraRenderListener {
public:
    virtual ~CameraRenderListener() = default;
    // Before the camera picks its target: setting camera.targetTexture here takes effect now.
    virtual void OnPreRender(Camera& /*camera*/) {}
    // After the camera has drawn everything.
    virtual void OnPostRender(Camera& /*camera*/) {}
    // Instead of the drawing and OnPostRender, when a camera that reuses its still picture
    // found nothing changed since its last drawing: show (or put back) what was kept then.
    virtual void OnPictureReused(Camera& /*camera*/) {}
};

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    // --- settings ---
    float fieldOfView = 60;      // vertical, degrees (perspective)
    float nearClipPlane = 0.3f;  // world units
    float farClipPlane = 1000;   // world units
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, world units (orthographic)
    // The part of the target drawn into, viewport units; clamped to 0..1 when used.
    ViewportRect rect{0, 0, 1, 1};
    float depth = 0;       // render order, lowest first
    int cullingMask = ~0;  // bit n set: draws layer n
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.2f, 0.22f, 0.26f, 1};
    // Null: the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    // When nothing the camera would draw has changed since its last drawing (DrawSignature.h),
    // skip the drawing: its listeners get OnPictureReused instead and show the picture they kept.
    // For cameras whose listeners keep their picture. Changes of the global shader values alone
    // (slow drifts) are let lag for up to `globalsLagFrames` frames (a tenth of a second at 60
    // frames a second), on a fixed grid of frames: a replay then shows the very pictures the
    // recorded run showed, even where a drawing in between fell on another frame.
    bool reuseStillPicture = false;
    int globalsLagFrames = 6;
    // The next frame draws whatever the signature says (for what it does not cover, such as a
    // listener's own settings).
    void ForgetStillPicture() { drawnOnce = false; }

    std::function<void(Camera&)> onPreRender;
    std::function<void(Camera&)> onPostRender;

    // Width / height of the pixel rectangle, unless set with SetAspect.
    float aspect() const;
    void SetAspect(float value) { customAspect = value; }
    void ResetAspect() { customAspect = 0; }

    // The camera's rectangle in pixels of its target.
    ViewportRect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Size of what it draws into: the target texture, or the screen (Graphics::screenWidth).
    glm::ivec2 targetSize() const;

    // --- matrices ---
    glm::mat4 worldToCameraMatrix() const;  // from position and rotation (scale ignored)
    glm::mat4 cameraToWorldMatrix() const;
    glm::mat4 projectionMatrix() const;  // camera space to clip space (-1..1 depth)

    // --- conversions ---
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // A ray from the near plane through the point (z ignored), in world space.
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    // The first enabled camera tagged "MainCamera" (current World), or null.
    static Camera* main();

    // Draws this camera now (outside the frame's rendering too), hooks included.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;
    float customAspect = 0;
    // The last drawing's signature and frame (reuseStillPicture).
    bool drawnOnce = false;
    uint64_t drawnScene = 0, drawnGlobals = 0;
    int64_t drawnFrame = 0;
    Graphics* registeredWith = nullptr;  // the World's Graphics, while enabled
};

}  // namespace engine
