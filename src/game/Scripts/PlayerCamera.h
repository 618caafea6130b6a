#pragma once
// Low-resolution rendering for the game camera (on the camera's object). Before the camera
// renders, a temporary render texture becomes its target: the short side `size` pixels (or the
// screen's larger side when `size` <= 0; with `downsample` halved below 128, else 128), the
// other side by the screen's aspect, rounded to nearest with halves to even. After it rendered,
// the picture goes through `filters` in order (each filter's result is the next one's input),
// is copied onto the whole screen with nearest filtering, and the temporary goes back to the pool.
//
// The static settings and the list of every PlayerCamera are per World.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/GeneralAsset/Display/CameraFilter.h"

class PlayerCamera : public engine::Component, public engine::CameraRenderListener {
public:
    static constexpr int downSampleSize = 128;

    // Registers itself in the current World's list as it is made (a copy too).
    PlayerCamera();
    PlayerCamera(const PlayerCamera& other);

    std::string id = "Main";
    std::vector<engine::Ref<CameraFilter>> filters;
    bool downsample = false;
    // The render target of the last frame, pixels.
    int width = 0;
    int height = 0;

    // Short side of the render target, pixels (240 by default; the options set 240, 320, 480,
    // 720, 1080 or 0 for the screen's larger side).
    static int size();
    static void SetSize(int value);
    // The anti-aliasing level FXAA reads (1 by default; the options set 0 or 1).
    static int antialias();
    static void SetAntialias(int value);
    // The camera shown last by Show, and its PlayerCamera.
    static engine::Camera* currentCamera();
    static PlayerCamera* current();
    // Every PlayerCamera made so far that still exists, in order of creation.
    static std::vector<PlayerCamera*> all();

    // Enables every registered camera whose id is `id`; the last match becomes current.
    static void Show(const std::string& id);

    // The render target for a screen of `screenWidth` x `screenHeight` pixels.
    static glm::ivec2 RenderTargetSize(int size, bool downsample, int screenWidth, int screenHeight);

    // A world position through the current camera: viewport coordinates (z: distance in front)
    // and the main canvas's local coordinates. Zero without a current camera.
    static glm::vec3 WP2VP(const glm::vec3& pos);
    static glm::vec2 WP2UILP(const glm::vec3& pos);

    void OnPreRender(engine::Camera& camera) override;
    void OnPostRender(engine::Camera& camera) override;
    // A still scene (engine::Camera::reuseStillPicture): the kept picture goes to the screen.
    void OnPictureReused(engine::Camera& camera) override;

protected:
    void OnDisable() override;

private:
    // The last finished picture, while the camera may reuse it; its anti-aliasing level.
    std::shared_ptr<engine::RenderTexture> kept;
    int keptAntialias = -1;
};
