/*
 * Runs a World's drawing: the Render phase hook calls RenderFrame, which sends the enabled cameras
 * through RenderCamera by depth and then runs the overlays. RenderCamera lets the hooks act first,
 * gathers sorted draw calls, and either reuses the kept picture or hands the calls to the backend.
 * Blit bypasses cameras and draws a single quad with a material. The inFrame flag is shared by
 * these paths, so that a camera drawn on its own opens and closes a backend frame while one drawn
 * inside RenderFrame joins the open one.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/Material.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Corners run bottom-left, top-left, top-right, bottom-right, and both triangles share the
// diagonal 0-2. Texture coordinates are (position + 1) / 2, so -1 maps to 0 and 1 to 1.
Mesh MakeBlitQuad() {
    Mesh quad("Blit quad");
    quad.SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    quad.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    return quad;
}

// A shared_ptr that does not own: lets a borrowed texture sit in a property sheet for one call.
std::shared_ptr<Texture> Borrow(const Texture& texture) {
    // The aliasing constructor with an empty owner gives a non-null pointer without a reference
    // count, so nothing is deleted when the sheet goes. The texture must outlive every copy of it.
    return std::shared_ptr<Texture>(std::shared_ptr<Texture>(), const_cast<Texture*>(&texture));
}

}  // namespace

// Starts with a null backend, so backendPtr can be dereferenced from the beginning.
Graphics::Graphics(World& world)
    : world(world), backendPtr(std::make_unique<NullRenderBackend>()), blitQuad(MakeBlitQuad()) {
    renderHook = world.AddHook(FramePhase::Render, [this] {
        if (renderEveryFrame) RenderFrame();
    });
}

Graphics::~Graphics() {
    // The hook captured this, so it must not outlive the object.
    world.RemoveHook(renderHook);
}

Graphics& Graphics::Current() {
    return World::Current().registry.Get<Graphics>();
}

Graphics& Graphics::Of(World& world) {
    return world.registry.Get<Graphics>();
}

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backendPtr = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void Graphics::SetScreenSize(int width, int height) {
    // At least one pixel each way: a 0x0 window becomes 1x1, so sizes are never zero.
    screenSize = {std::max(width, 1), std::max(height, 1)};
}

RenderTexturePool& Graphics::temporaries() const {
    return world.registry.Get<RenderTexturePool>();
}

const PropertySheet& Graphics::globals() const {
    return world.registry.Get<ShaderGlobals>().values;
}

void Graphics::AddCamera(Camera* camera) {
    // A second registration is ignored, so a camera is not drawn twice in a frame.
    if (std::find(cameraList.begin(), cameraList.end(), camera) == cameraList.end())
        cameraList.push_back(camera);
}

void Graphics::RemoveCamera(Camera* camera) {
    std::erase(cameraList, camera);
}

void Graphics::AddRenderer(Renderer* renderer) {
    if (std::find(rendererList.begin(), rendererList.end(), renderer) == rendererList.end())
        rendererList.push_back(renderer);
}

void Graphics::RemoveRenderer(Renderer* renderer) {
    std::erase(rendererList, renderer);
}

int Graphics::AddOverlay(std::function<void()> draw) {
    overlays.push_back({nextOverlayId, std::move(draw)});
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer overlay.
    return nextOverlayId++;
}

void Graphics::RemoveOverlay(int id) {
    std::erase_if(overlays, [id](const Overlay& o) { return o.id == id; });
}

void Graphics::RenderFrame() {
    inFrame = true;
    backendPtr->BeginFrame(screenSize.x, screenSize.y);
    // Hooks may enable or disable cameras: walk a sorted copy and re-check each one.
    std::vector<Camera*> order = cameraList;
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The lookup compares pointers only and comes before isActiveAndEnabled, because a hook of an
    // earlier camera may have destroyed this one. camerasCovered is read anew for each camera, so
    // a hook that sets it stops the rest.
    for (Camera* camera : order)
        if (!camerasCovered && std::find(cameraList.begin(), cameraList.end(), camera) != cameraList.end() &&
            camera->isActiveAndEnabled())
            RenderCamera(*camera);
    if (!overlays.empty()) {
        // The last camera may have left a texture as the target, so the screen is chosen again.
        backendPtr->SetRenderTarget(nullptr, {0, 0, screenSize.x, screenSize.y});
        // Walks a copy because an overlay may add or remove overlays while drawing; one removed
        // meanwhile still draws this frame.
        const std::vector<Overlay> copy = overlays;
        for (const Overlay& o : copy) o.draw();
    }
    backendPtr->EndFrame();
    inFrame = false;
    temporaries().Trim();
}

void Graphics::RenderCamera(Camera& camera) {
    // True when called outside RenderFrame; only then does this call begin and end the backend
    // frame.
    const bool ownFrame = !inFrame;
    if (ownFrame) {
        inFrame = true;
        backendPtr->BeginFrame(screenSize.x, screenSize.y);
    }
    // Runs before the pixel rectangle is read, so a targetTexture set by a hook decides the
    // viewport below.
    for (const auto& component : camera.gameObject().GetAllComponents())
        if (auto* listener = dynamic_cast<CameraRenderListener*>(component.get());
            listener && component->isActiveAndEnabled())
            listener->OnPreRender(camera);
    if (camera.onPreRender) camera.onPreRender(camera);

    const ViewportRect r = camera.pixelRect();
    // Adding a half before the cut rounds to the nearest pixel: 134.6 becomes 135.
    const glm::ivec4 viewport(int(r.x + 0.5f), int(r.y + 0.5f), int(r.width + 0.5f), int(r.height + 0.5f));
    // With a backend that draws nothing, culling and signatures are skipped, but the pre- and
    // post-render hooks still run.
    const bool draws = backendPtr->drawsAnything();
    std::vector<DrawCall> calls;
    if (draws) calls = CollectDrawCalls(camera);
    if (draws && camera.reuseStillPicture) {
        // A still scene: the picture kept from the last drawing is shown again.
        const DrawSignature signature = SignatureOf(camera, viewport, calls, globals());
        // The lag runs on a fixed grid of frames, not from the last drawing: a drawing that came
        // a frame sooner or later (a picture that finished loading sooner) ends on the same
        // picture all the same.
        const int64_t frame = int64_t(world.time.frameCount), lag = std::max(camera.globalsLagFrames, 1);
        // With a lag of 6, a picture drawn in frame 13 is in slot 2 (frames 12 to 17), so changed
        // globals alone redraw it from frame 18 on. A drawing in frame 12 would give the same
        // slot. A changed scene redraws at once.
        const bool still = camera.drawnOnce && signature.scene == camera.drawnScene &&
                           (signature.globals == camera.drawnGlobals || frame / lag == camera.drawnFrame / lag);
        if (still) {
            for (const auto& component : camera.gameObject().GetAllComponents())
                if (auto* listener = dynamic_cast<CameraRenderListener*>(component.get());
                    listener && component->isActiveAndEnabled())
                    listener->OnPictureReused(camera);
            ++reusedPictures;
            // This early way out must close its own frame too, or inFrame would stay set and later
            // calls would join a frame that never ends.
            if (ownFrame) {
                backendPtr->EndFrame();
                inFrame = false;
            }
            return;
        }
        // Stored before the drawing, so a ForgetStillPicture from a post-render hook is not
        // overwritten and still forces the next drawing.
        camera.drawnOnce = true;
        camera.drawnScene = signature.scene;
        camera.drawnGlobals = signature.globals;
        camera.drawnFrame = frame;
    }
    backendPtr->SetRenderTarget(camera.targetTexture.get(), viewport);
    // Changes the signature of any camera whose draw calls sample this texture, so it does not
    // reuse an outdated picture.
    if (camera.targetTexture) camera.targetTexture->MarkDrawn();
    // Depth is cleared for both SolidColor and Depth; the colour only for SolidColor.
    if (camera.clearFlags != CameraClearFlags::Nothing)
        backendPtr->Clear(camera.clearFlags == CameraClearFlags::SolidColor, true, camera.backgroundColor);
    if (draws) {
        CameraUniforms uniforms;
        uniforms.view = camera.worldToCameraMatrix();
        uniforms.projection = camera.projectionMatrix();
        uniforms.position = camera.transform().position();
        uniforms.targetSize = glm::vec2(camera.targetSize());
        backendPtr->SetCamera(uniforms);
        const PropertySheet& globalValues = globals();
        for (const DrawCall& call : calls) backendPtr->Draw(call, globalValues);
    }

    for (const auto& component : camera.gameObject().GetAllComponents())
        if (auto* listener = dynamic_cast<CameraRenderListener*>(component.get());
            listener && component->isActiveAndEnabled())
            listener->OnPostRender(camera);
    if (camera.onPostRender) camera.onPostRender(camera);
    if (ownFrame) {
        backendPtr->EndFrame();
        inFrame = false;
    }
}

// The calls borrow meshes, materials and property blocks by pointer, so they are good only while
// the renderers and their assets stay unchanged.
std::vector<DrawCall> Graphics::CollectDrawCalls(const Camera& camera) const {
    static const int zBiasId = Shader::PropertyToID("_ZBias");
    const glm::mat4 view = camera.worldToCameraMatrix();
    std::vector<DrawCall> calls;
    for (const Renderer* renderer : rendererList) {
        if (!renderer->isDrawable()) continue;
        const int layer = renderer->layer();
        // The range check comes first because shifting a 32-bit value by more than 31 is
        // undefined. Layer 5 tests bit value 32.
        if (layer < 0 || layer > 31 || !(unsigned(camera.cullingMask) & (1u << layer))) continue;
        const Mesh* mesh = renderer->meshToDraw();
        if (!mesh || mesh->vertexCount() == 0) continue;
        const glm::mat4 objectToWorld = renderer->localToWorld();
        // View space looks along +Z, so a larger value is farther away. One depth, from the centre
        // of the bounds, serves all of the renderer's materials.
        const float viewDepth = (view * glm::vec4(renderer->bounds().center, 1)).z;
        const PropertySheet* block =
            renderer->HasPropertyBlock() ? &renderer->propertyBlock().properties() : nullptr;
        const auto& materials = renderer->sharedMaterials();
        for (size_t m = 0; m < materials.size(); ++m) {
            const Material* material = materials[m].get();
            if (!material) continue;
            // Materials beyond the last sub-mesh draw that one again: three materials on two
            // sub-meshes use 0, 1, 1.
            const int subMesh = std::min(int(m), mesh->subMeshCount() - 1);
            if (mesh->GetIndexCount(subMesh) == 0) continue;
            DrawCall call;
            call.mesh = mesh;
            call.subMesh = subMesh;
            call.material = material;
            call.block = block;
            call.objectToWorld = objectToWorld;
            call.renderer = renderer;
            call.queue = material->renderQueue();
            const PropertyValue* bias = call.Resolve(zBiasId, nullptr);
            call.zBias = bias ? bias->asFloat() : 0.0f;
            call.viewDepth = viewDepth;
            // The passes share all sort keys, so the stable sort keeps them together and in order.
            for (int pass = 0; pass < material->passCount(); ++pass) {
                call.pass = pass;
                calls.push_back(call);
            }
        }
    }
    // Queue 2000 goes before 3000; within a queue, bias 1 before -2. At equal bias in queue 3000,
    // depth 8 draws before depth 3, so that near surfaces blend over far ones. Full ties return
    // false, which leaves the stable sort to keep the collected order.
    std::stable_sort(calls.begin(), calls.end(), [](const DrawCall& a, const DrawCall& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.zBias != b.zBias) return a.zBias > b.zBias;
        if (a.queue > RenderQueue::GeometryLast && a.viewDepth != b.viewDepth)
            return a.viewDepth > b.viewDepth;
        return false;
    });
    return calls;
}

void Graphics::Blit(const Texture& source, RenderTexture* dest, const Material* material, int pass,
                    std::optional<FilterMode> filter) {
    // Made on the first Blit and kept, so the built-in shaders must be registered by then.
    static const Material copy(Shader::FindQuietly(BuiltinShader::BlitCopy), "Blit copy");
    static const int mainTexId = Shader::PropertyToID("_MainTex");
    const Material& used = material ? *material : copy;
    // Checked before the target is touched, so a bad pass number leaves the picture and the render
    // target as they were.
    if (pass < 0 || pass >= used.passCount()) {
        Log::Error("Blit: material " + used.name + " has no pass " + std::to_string(pass));
        return;
    }
    const glm::ivec2 size = dest ? glm::ivec2(dest->width(), dest->height()) : screenSize;
    backendPtr->SetRenderTarget(dest, {0, 0, size.x, size.y});
    if (dest) dest->MarkDrawn();
    // The quad needs no camera placement, so only the target's size is filled in.
    CameraUniforms identity;
    identity.targetSize = glm::vec2(size);
    backendPtr->SetCamera(identity);
    PropertySheet block;
    block.SetTexture(mainTexId, Borrow(source));
    DrawCall call;
    call.mesh = &blitQuad;
    call.material = &used;
    call.pass = pass;
    // The sheet is a local, so the pointer is good only until this function returns.
    call.block = &block;
    call.filterOverride = filter;
    call.queue = used.renderQueue();
    backendPtr->Draw(call, globals());
}

bool Graphics::ReadPixels(RenderTexture* source, Texture2D& out, std::string* error) {
    return backendPtr->ReadPixels(source, out, error);
}

bool Graphics::SaveScreenshot(const std::string& path, std::string* error) {
    Texture2D picture(1, 1);
    // A failed read skips the file, and the error text then comes from the read.
    return ReadPixels(nullptr, picture, error) && picture.SaveToFile(path, error);
}

}  // namespace engine
