/*
 * Renders a camera into a temporary texture, passes the picture through the camera's filters and
 * puts the result on the screen. OnPreRender takes the texture, and then either OnPostRender
 * processes the new picture or OnPictureReused gives the texture back and shows the kept one
 * again. The size, the anti-aliasing level, the current camera and the list of instances are
 * shared by all player cameras of a world. Constructors add to that list, and Show picks the
 * current camera from it by id.
 */
#include "game/Scripts/PlayerCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/GeneralScripts/MainCanvas.h"

namespace {
// Held in the world's registry rather than in static variables, so each world has its own settings
// and its own list.
struct PlayerCameraState {
    int size = 240;
    int antialias = 1;
    engine::Ref<engine::Camera> currentCamera;
    engine::Ref<PlayerCamera> current;
    std::vector<engine::Ref<PlayerCamera>> list;
};
PlayerCameraState& State() { return engine::World::Current().registry.Get<PlayerCameraState>(); }

// Nearest whole number, halves to even (the default rounding mode).
int Nearest(double x) { return int(std::nearbyint(x)); }
}  // namespace

int PlayerCamera::size() { return State().size; }
void PlayerCamera::SetSize(int value) { State().size = value; }
int PlayerCamera::antialias() { return State().antialias; }
void PlayerCamera::SetAntialias(int value) { State().antialias = value; }
engine::Camera* PlayerCamera::currentCamera() { return State().currentCamera.get(); }
PlayerCamera* PlayerCamera::current() { return State().current.get(); }

std::vector<PlayerCamera*> PlayerCamera::all() {
    std::vector<PlayerCamera*> out;
    // Entries are not removed from the list when a camera goes away, so references that are empty
    // or point to a destroyed camera are passed over here.
    for (const auto& ref : State().list)
        if (PlayerCamera* p = ref.get(); p && !p->IsDestroyed()) out.push_back(p);
    return out;
}

void PlayerCamera::Show(const std::string& id) {
    PlayerCameraState& state = State();
    // Every camera with this id is enabled, and the last match becomes the current one. Others are
    // not switched off, and an unknown id changes nothing.
    for (PlayerCamera* p : all()) {
        if (p->id != id) continue;
        engine::Camera* camera = p->gameObject().GetComponent<engine::Camera>();
        if (camera) camera->SetEnabled(true);
        state.currentCamera = camera;
        state.current = p;
    }
}

// s is the shorter side of the target and the other side follows the screen's shape. With size 240
// and no downsampling, a 1920 x 1080 screen gives 427 x 240 (426.67 rounded), and 1080 x 1920
// gives 240 x 427. The lower bounds of 1 keep a zero screen size from dividing by zero and a
// halved size from reaching 0.
glm::ivec2 PlayerCamera::RenderTargetSize(int size, bool downsample, int screenWidth, int screenHeight) {
    screenWidth = std::max(screenWidth, 1);
    screenHeight = std::max(screenHeight, 1);
    int s = size > 0 ? size : std::max(screenWidth, screenHeight);
    if (downsample) s = s < downSampleSize ? s / 2 : downSampleSize;
    s = std::max(s, 1);
    const double a = double(screenWidth) / double(screenHeight);
    if (a > 1) return {std::max(Nearest(a * s), 1), s};
    return {s, std::max(Nearest(s / a), 1)};
}

glm::vec3 PlayerCamera::WP2VP(const glm::vec3& pos) {
    engine::Camera* camera = currentCamera();
    return camera ? camera->WorldToViewportPoint(pos) : glm::vec3(0);
}

glm::vec2 PlayerCamera::WP2UILP(const glm::vec3& pos) {
    engine::Camera* camera = currentCamera();
    return camera ? MainCanvas::CamP2UILP(pos, camera) : glm::vec2(0);
}

PlayerCamera::PlayerCamera() { State().list.push_back(this); }

// A copy has to register itself too, or Show would not find it. The kept picture is left out of
// the copied members, so two cameras never release the same texture.
PlayerCamera::PlayerCamera(const PlayerCamera& other)
    : Component(other), CameraRenderListener(other), id(other.id), filters(other.filters),
      downsample(other.downsample) {
    State().list.push_back(this);
}

void PlayerCamera::OnPreRender(engine::Camera& camera) {
    const engine::Graphics& graphics = engine::Graphics::Of(world());
    const glm::ivec2 target = RenderTargetSize(size(), downsample, graphics.screenWidth(), graphics.screenHeight());
    width = target.x;
    height = target.y;
    camera.targetTexture = engine::RenderTexture::GetTemporary(width, height, 24);
    // The filters read the anti-aliasing level, which the scene does not show: a new level
    // means a new picture.
    if (keptAntialias != antialias()) camera.ForgetStillPicture();
    // Nothing kept (the first frame, or the camera was switched off meanwhile): draw.
    if (!kept) camera.ForgetStillPicture();
    // Updated after the comparison above, so a change of level forces just one new drawing.
    keptAntialias = antialias();
}

void PlayerCamera::OnPostRender(engine::Camera& camera) {
    std::shared_ptr<engine::RenderTexture> picture = camera.targetTexture;
    // Detached before the filters run; from here on the local picture holds the texture.
    camera.targetTexture = nullptr;
    if (!picture) return;
    // Filters run in list order, each taking the picture the one before returned; disabled or
    // missing ones are skipped.
    for (const auto& ref : filters)
        if (CameraFilter* filter = ref.get(); filter && filter->isActiveAndEnabled()) picture = filter->ProcessRT(picture);
    if (!picture) return;
    engine::Graphics::Of(world()).BlitToScreen(*picture);
    // A camera that may reuse its still picture keeps the last one (anti-aliased and all).
    engine::RenderTexture::ReleaseTemporary(kept);
    kept = nullptr;
    // Without reuse nothing is kept, so OnPreRender asks for a fresh drawing every frame.
    if (camera.reuseStillPicture) {
        kept = std::move(picture);
    } else {
        engine::RenderTexture::ReleaseTemporary(picture);
    }
}

void PlayerCamera::OnPictureReused(engine::Camera& camera) {
    // The target OnPreRender took goes back unused; the kept picture goes to the screen again.
    engine::RenderTexture::ReleaseTemporary(camera.targetTexture);
    camera.targetTexture = nullptr;
    if (kept) engine::Graphics::Of(world()).BlitToScreen(*kept);
}

// Gives the kept texture back while the camera is off. The empty kept then makes the next
// OnPreRender ask for a new drawing.
void PlayerCamera::OnDisable() {
    engine::RenderTexture::ReleaseTemporary(kept);
    kept = nullptr;
}
