// The food's shader on an offscreen GL context, on OpenGL 3.3 core and on GLES 3.0 (the
// browser's): the three pictures blended by doneness (the vertex colour's red), in a
// depth-tested target. Fails where that context cannot be had.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "game/Food/FoodShader.h"
#include "support/LogCapture.h"
#include "support/SharedGlContext.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

constexpr int kSize = 64;

class FoodShaderTest : public ::testing::TestWithParam<GlProfile> {
protected:
    void SetUp() override {
        std::string error;
        if (!testing_support::SharedGlContext(GetParam(), kSize, kSize, error))
            GTEST_FAIL() << "no offscreen GL context here: " << error;
        world = std::make_unique<testing_support::TestWorld>();
        ASSERT_TRUE(GlRenderBackend::Install(**world, kSize, kSize, &error)) << error;
        FoodShader::Register();
        // A 90° camera 5 units in front of the origin: at depth 5 the view spans -5..5.
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->fieldOfView = 90;
        camera->transform().SetPosition({0, 0, -5});
        camera->backgroundColor = {0, 0, 0, 1};
    }
    void TearDown() override { world.reset(); }  // the backend goes while its context is current

    // A rectangle at depth z facing the camera.
    static std::shared_ptr<Mesh> Quad(float x0, float y0, float x1, float y1, float z) {
        auto mesh = std::make_shared<Mesh>("quad");
        mesh->SetVertices({{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}});
        mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }
    static MeshRenderer* Spawn(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
        GameObject* go = GameObject::Create(mesh->name);
        go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    static std::shared_ptr<Texture2D> Solid(const glm::vec4& color) {
        auto t = std::make_shared<Texture2D>(1, 1);
        t->Fill(color);
        t->Apply();
        return t;
    }

    std::unique_ptr<testing_support::TestWorld> world;
    Camera* camera = nullptr;
};

std::string ProfileName(const ::testing::TestParamInfo<GlProfile>& info) {
    return info.param == GlProfile::Es30 ? "Gles30" : "Gl33Core";
}

}  // namespace

TEST_P(FoodShaderTest, BlendsItsThreeTexturesByVertexRedIntoADepthTestedTarget) {
    testing_support::LogCapture log;
    auto food = std::make_shared<Material>(FoodShader::Name);
    food->SetTexture("_TexRaw", Solid({1, 0, 0, 1}));
    food->SetTexture("_TexCKD", Solid({0, 1, 0, 1}));
    food->SetTexture("_TexBRN", Solid({0, 0, 1, 1}));
    food->SetColor({0, 0, 0, 1});  // overridden by the renderer's block below
    auto mesh = Quad(-5, -5, 5, 5, 0);
    mesh->SetColors({{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}});  // raw left, burned right
    MaterialPropertyBlock block;
    block.SetColor("_Color", {1, 1, 1, 1});
    Spawn(mesh, food)->SetPropertyBlock(block);
    // A nearer grey square over the lower left corner, drawn before the food: depth keeps it.
    auto grey = std::make_shared<Material>(BuiltinShader::UnlitColor);
    grey->SetColor({0.5f, 0.5f, 0.5f, 1});
    grey->SetRenderQueue(RenderQueue::Background);
    Spawn(Quad(-5, -5, -2.5f, -2.5f, -1), grey);

    auto target = std::make_shared<RenderTexture>(kSize, kSize, 24);
    camera->targetTexture = target;
    world->Frames(1);
    Texture2D picture(1, 1);
    ASSERT_TRUE(Graphics::Current().ReadPixels(target.get(), picture));
    const Color32 left = picture.GetPixel32(1, 40), middle = picture.GetPixel32(32, 40),
                  right = picture.GetPixel32(62, 40);
    EXPECT_GT(left.x, 240);
    EXPECT_LT(left.y, 15);
    EXPECT_GT(middle.y, 240);
    EXPECT_LT(middle.x + middle.z, 15);
    EXPECT_GT(right.z, 240);
    EXPECT_LT(right.y, 15);
    EXPECT_EQ(picture.GetPixel32(3, 3), Color32(128, 128, 128, 255)) << "the nearer square stays in front";
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(Profiles, FoodShaderTest, ::testing::Values(GlProfile::Core33, GlProfile::Es30), ProfileName);
