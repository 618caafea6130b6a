#pragma once
// The World's renderer: the backend that draws (null by default), the size of the screen, the
// enabled cameras and renderers, the global shader values and the temporary render textures.
// Graphics is made on first use (the first enabled camera or renderer makes it) and draws every
// frame in the World's Render phase:
//   for each enabled camera by depth: pre-render hooks -> pick target and viewport -> clear ->
//   draw its renderers in order -> post-render hooks; then the overlays (the UI canvas).
// Draw order within a camera: render queue (low first); then "_ZBias" (high first: a more
// negative bias is nearer and draws later); then, in transparent queues (above 2500), the
// distance from the camera (far first); then the order in which renderers were enabled.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Material;
class PropertySheet;
class RenderTexture;
class RenderTexturePool;
class Renderer;
class Texture2D;
class World;

class Graphics {
public:
    explicit Graphics(World& world);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // The current World's Graphics (made on first use).
    static Graphics& Current();
    static Graphics& Of(World& world);

    // --- backend ---
    RenderBackend& backend() const { return *backendPtr; }
    // Replaces the backend (null: the null backend). A GL backend must be made while its
    // context is current and the World's GPU assets must not outlive that context.
    void SetBackend(std::unique_ptr<RenderBackend> backend);

    // --- screen ---
    // Pixels of the window (or the offscreen surface); set by the platform. 540x960 until then.
    int screenWidth() const { return screenSize.x; }
    int screenHeight() const { return screenSize.y; }
    void SetScreenSize(int width, int height);

    // --- frame ---
    // Draw every frame from the World's Render phase (on by default).
    bool renderEveryFrame = true;
    // Draw the overlays only: something opaque covers the whole screen (a loading screen), so
    // the cameras behind it would be drawn for nothing.
    bool camerasCovered = false;
    // Draws every enabled camera by depth, then the overlays. The Render phase calls this.
    void RenderFrame();
    // Draws one camera, hooks included (or shows its kept picture: Camera::reuseStillPicture).
    void RenderCamera(Camera& camera);
    // Drawings skipped so far because a camera's scene stood still.
    int reusedPictureCount() const { return reusedPictures; }
    // The draws `camera` makes, in order (what RenderCamera hands the backend).
    std::vector<DrawCall> CollectDrawCalls(const Camera& camera) const;
    // Runs after the cameras every frame, onto the screen (the UI canvas draws here).
    int AddOverlay(std::function<void()> draw);
    void RemoveOverlay(int id);

    // --- copies ---
    // Draws `source` over the whole of `dest` (null: the screen) with `material`'s pass `pass`
    // (BlitCopy when null), `source` bound as "_MainTex". The quad's points are already in clip
    // space (-1..1) with texture coordinates 0..1. Textures are borrowed for the call only.
    void Blit(const Texture& source, RenderTexture* dest, const Material* material = nullptr, int pass = 0,
              std::optional<FilterMode> filter = std::nullopt);
    // The final copy of a low-resolution picture: `source` stretched over the whole screen,
    // sampled nearest so its pixels stay crisp.
    void BlitToScreen(const Texture& source) { Blit(source, nullptr, nullptr, 0, FilterMode::Point); }
    // Copies what was drawn into `source` (null: the screen) into `out`. False, with `error`,
    // when the backend has no pixels (the null backend).
    bool ReadPixels(RenderTexture* source, Texture2D& out, std::string* error = nullptr);
    // ReadPixels of the screen written to a PNG file.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);

    // --- registries (kept by Camera and Renderer as they are enabled and disabled) ---
    const std::vector<Camera*>& cameras() const { return cameraList; }
    const std::vector<Renderer*>& renderers() const { return rendererList; }
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);

    RenderTexturePool& temporaries() const;
    const PropertySheet& globals() const;

private:
    struct Overlay {
        int id;
        std::function<void()> draw;
    };
    World& world;
    std::unique_ptr<RenderBackend> backendPtr;
    glm::ivec2 screenSize{540, 960};
    std::vector<Camera*> cameraList;
    std::vector<Renderer*> rendererList;
    std::vector<Overlay> overlays;
    int nextOverlayId = 1;
    int renderHook = 0;
    bool inFrame = false;
    int reusedPictures = 0;
    Mesh blitQuad;
};

}  // namespace engine
