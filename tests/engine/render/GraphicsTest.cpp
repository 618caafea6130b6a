/*
 * Checks which calls the renderer makes and in what order, without a GPU. A recording backend,
 * installed into a test world by the fixture, turns the calls into strings; tests spawn objects,
 * run frames and compare the strings with the expected list. The strings pile up over frames, so a
 * test that looks at a single frame clears them first. The last test installs no backend and
 * checks that the camera hooks run all the same.
 */
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Writes down what the renderer asks of it.
class RecordingBackend final : public RenderBackend {
public:
    std::string_view name() const override { return "recording"; }
    void BeginFrame(int, int) override { events.push_back("begin"); }
    void EndFrame() override { events.push_back("end"); }
    // A null target stands for the screen. The viewport's z and w are its width and height, giving
    // for example "target shadow 64x64".
    void SetRenderTarget(RenderTexture* target, const glm::ivec4& viewport) override {
        events.push_back(std::string("target ") + (target ? target->name : "screen") + " " +
                         std::to_string(viewport.z) + "x" + std::to_string(viewport.w));
    }
    void Clear(bool color, bool, const glm::vec4&) override {
        events.push_back(color ? "clear" : "clear depth");
    }
    void SetCamera(const CameraUniforms&) override {}
    void Draw(const DrawCall& call, const PropertySheet&) override {
        // A draw without a renderer is a blit. Returning early keeps it out of the drawn names,
        // which belong to scene objects only.
        if (!call.renderer) {
            events.push_back("blit");
            return;
        }
        events.push_back("draw " + call.renderer->gameObject().name);
        drawn.push_back(call.renderer->gameObject().name);
    }
    // There are no pixels to hand out, so reading reports failure.
    bool ReadPixels(RenderTexture*, Texture2D&, std::string*) override { return false; }

    // The full sequence of calls, while drawn below holds just the object names, for tests that
    // care about order alone.
    std::vector<std::string> events;
    std::vector<std::string> drawn;
};

std::shared_ptr<Mesh> Triangle() {
    auto mesh = std::make_shared<Mesh>("triangle");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

class GraphicsTest : public ::testing::Test {
protected:
    GraphicsTest() {
        auto backend = std::make_unique<RecordingBackend>();
        // The raw pointer is taken before the move, since Graphics owns the backend afterwards. It
        // stays valid as long as that backend is installed.
        recorder = backend.get();
        Graphics::Of(*world).SetBackend(std::move(backend));
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform().SetPosition({0, 0, -10});
    }

    MeshRenderer* Spawn(const std::string& name, std::shared_ptr<Material> material,
                        glm::vec3 position = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        // All spawned objects share one mesh, so they differ only in material, position and what a
        // test changes on them.
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    std::vector<std::string> DrawnInOneFrame() {
        // Cleared first, so the returned copy holds one frame only.
        recorder->drawn.clear();
        world.Frames(1);
        return recorder->drawn;
    }

    // Declared first, so the world is there before the other members are built and outlives them
    // when the fixture is torn down. GameObject::Create is given no world and relies on this one.
    testing_support::TestWorld world;
    RecordingBackend* recorder = nullptr;
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> mesh = Triangle();
    std::shared_ptr<Material> opaque = std::make_shared<Material>(BuiltinShader::UnlitVertexColor);
    // Opaque, drawn in an order of their own by a "_ZBias" of each (the game's foods).
    std::shared_ptr<Material> food = std::make_shared<Material>(BuiltinShader::UnlitTexture);
    std::shared_ptr<Material> sprite = std::make_shared<Material>(BuiltinShader::UnlitTransparent);
};

}  // namespace

TEST_F(GraphicsTest, DrawsByQueueThenZBiasThenDistanceForTransparentOnes) {
    // Three foods spawned as the spawner does: bias -0.01 (i + 1) / n, the last nearest.
    for (int i = 0; i < 3; ++i) {
        MaterialPropertyBlock block;
        // The biases are about -0.0033, -0.0067 and -0.01, and the expected order runs from the
        // highest to the lowest. A property block carries each one, so the three can share a
        // single material.
        block.SetFloat("_ZBias", -0.01f * float(i + 1) / 3);
        Spawn("food" + std::to_string(i), food, {0, 0, float(i)})->SetPropertyBlock(block);
    }
    // With the camera at z = -10 the sprites are 30, 11 and twice 15 deep, and transparent ones go
    // from far to near. The tied pair mirrors x = 1 and -1, so it is equally far by any measure
    // and keeps its spawn order.
    Spawn("far sprite", sprite, {0, 0, 20});
    Spawn("near sprite", sprite, {0, 0, 1});
    Spawn("tie sprite a", sprite, {1, 0, 5});
    Spawn("tie sprite b", sprite, {-1, 0, 5});
    // A copy, because changing the queue on the shared material would move every object that uses
    // it. Spawned last yet drawn first, the backdrop shows that the queue outranks spawn order.
    auto background = std::make_shared<Material>(*opaque);
    background->SetRenderQueue(RenderQueue::Background);
    Spawn("backdrop", background, {0, 0, 50});

    // Foods are opaque (queue 2000), so distance plays no part among them: the bias decides.
    const std::vector<std::string> expected = {"backdrop",   "food0",        "food1",        "food2",
                                               "far sprite", "tie sprite a", "tie sprite b", "near sprite"};
    EXPECT_EQ(DrawnInOneFrame(), expected);
    EXPECT_EQ(DrawnInOneFrame(), expected) << "the order is the same every frame";
}

TEST_F(GraphicsTest, SkipsCulledLayersDisabledRenderersAndInactiveObjects) {
    Spawn("shown", opaque);
    // Each of these objects lacks exactly one condition for being drawn, so a broken check shows
    // up under the name of its object.
    Spawn("culled", opaque)->gameObject().layer = 5;
    Spawn("disabled", opaque)->SetEnabled(false);
    Spawn("inactive", opaque)->gameObject().SetActive(false);
    GameObject::Create("no renderer")->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    Spawn("no mesh", opaque)->gameObject().GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
    // All bits set but bit 5, so only the layer of "culled" is hidden.
    camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(DrawnInOneFrame(), std::vector<std::string>{"shown"});
}

TEST_F(GraphicsTest, CamerasRenderByDepthWithTheirHooksAround) {
    Spawn("thing", opaque);
    auto* shadow = GameObject::Create("Shadow")->AddComponent<Camera>();
    // Created after the main camera but lower in depth, so it has to render first.
    shadow->depth = -1;
    shadow->targetTexture = std::make_shared<RenderTexture>(64, 64);
    shadow->targetTexture->name = "shadow";
    shadow->clearFlags = CameraClearFlags::Depth;
    camera->onPreRender = [&](Camera&) { recorder->events.push_back("main pre"); };
    camera->onPostRender = [&](Camera&) { recorder->events.push_back("main post"); };
    Graphics::Of(*world).SetScreenSize(540, 960);
    recorder->events.clear();
    world.Frames(1);
    // One begin and end enclose both cameras. The main camera's pre hook comes before its target
    // is set, which lets a hook still choose the target; the post hook comes after its last draw.
    const std::vector<std::string> expected = {
        "begin", "target shadow 64x64", "clear depth", "draw thing", "main pre", "target screen 540x960",
        "clear", "draw thing",          "main post",   "end"};
    EXPECT_EQ(recorder->events, expected);
}

namespace {
// Renders its camera into a temporary low-resolution target and hands it back afterwards, as
// the game's camera does.
class LowResolution : public Component, public CameraRenderListener {
public:
    void OnPreRender(Camera& camera) override {
        // Taken anew each frame and kept in the member until OnPostRender, so the two callbacks
        // must come in pairs.
        target = RenderTexture::GetTemporary(120, 240, 24);
        target->name = "low";
        camera.targetTexture = target;
    }
    void OnPostRender(Camera& camera) override {
        // The blit has to come before the release, after which the pool may give the texture to
        // someone else. The camera lets go of it first too, so it never points at a returned
        // target.
        Graphics::Current().BlitToScreen(*target);
        camera.targetTexture = nullptr;
        RenderTexture::ReleaseTemporary(target);
        target.reset();
    }
    std::shared_ptr<RenderTexture> target;
};
}  // namespace

TEST_F(GraphicsTest, PreRenderListenersChooseTheTargetAndTemporariesAreReused) {
    camera->gameObject().AddComponent<LowResolution>();
    recorder->events.clear();
    world.Frames(3);
    // Index 0 is "begin", so the target chosen in the hook is the first one set. The screen is
    // then targeted once per frame, by the blit.
    EXPECT_EQ(recorder->events[1], "target low 120x240");
    EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), "target screen 540x960"), 3);
    auto& pool = world->registry.Get<RenderTexturePool>();
    EXPECT_EQ(pool.activeCount(), 0);
    // One free texture after three frames means that the later frames got the first one back;
    // without reuse there would be more.
    EXPECT_EQ(pool.freeCount(), 1);
}

TEST(Graphics, HeadlessRunsTheHooksWithoutDrawing) {
    testing_support::TestWorld world;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    int pre = 0, post = 0;
    camera->onPreRender = [&](Camera&) { ++pre; };
    camera->onPostRender = [&](Camera&) { ++post; };
    // No backend was set, so this is the default one.
    EXPECT_EQ(Graphics::Of(*world).backend().name(), "null");
    world.Frames(2);
    EXPECT_EQ(pre, 2);
    EXPECT_EQ(post, 2);
    // The hooks belong to an active camera: after this the frame runs but the count stays at 2.
    camera->gameObject().SetActive(false);
    world.Frames(1);
    EXPECT_EQ(pre, 2);
}
