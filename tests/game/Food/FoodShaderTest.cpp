// The food's shader on an offscreen GL context, on OpenGL 3.3 core and on GLES 3.0 (the
// browser's): the three pictures blended by doneness (the vertex colour's red), in a
// depth-tested target. Fails where that context cannot be had.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderTexture.h"
#include "game/Food/FoodShader.h"
#include "support/GlSceneTest.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
class FoodShaderTest : public testing_support::GlSceneTest {
protected:
    void SetUp() override {
        GlSceneTest::SetUp();
        FoodShader::Register();
    }
};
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

INSTANTIATE_TEST_SUITE_P(Profiles, FoodShaderTest, testing_support::kGlProfiles, testing_support::GlProfileName);
