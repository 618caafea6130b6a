// The anti-aliasing and particle shaders on an offscreen context, on OpenGL 3.3 core and on
// GLES 3.0. Both contexts are part of what the game needs: a test without one fails.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "support/LogCapture.h"
#include "support/SharedGlContext.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The context, the targets and the pixel positions checked below all assume this size, so changing
// it means working the positions out again.
constexpr int kSize = 64;

GlContext* EffectsContext(GlProfile profile, std::string& error) {
    return testing_support::SharedGlContext(profile, kSize, kSize, error);
}

class GlEffects : public ::testing::TestWithParam<GlProfile> {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs, with
        // world still null.
        if (!EffectsContext(GetParam(), error)) GTEST_FAIL() << "no offscreen GL context here: " << error;
        world = std::make_unique<testing_support::TestWorld>();
        // The backend is installed into a world, so the world is made first. The double star goes
        // through the unique_ptr and then through TestWorld to the engine's own world.
        ASSERT_TRUE(GlRenderBackend::Install(**world, kSize, kSize, &error)) << error;
    }
    void TearDown() override { world.reset(); }

    // The 1x1 picture is only a placeholder that takes on the target's size when read. A failed
    // read is reported with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    Texture2D Read(RenderTexture* target) {
        Texture2D picture(1, 1);
        std::string error;
        EXPECT_TRUE(Graphics::Current().ReadPixels(target, picture, &error)) << error;
        return picture;
    }

    // Black left of a shallow staircase, white right of it: every step a hard jag.
    static Texture2D Staircase() {
        Texture2D t(kSize, kSize);
        // Integer division moves the edge one pixel to the right every four rows, from x = 20 in
        // row 0 to x = 35 in row 63.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) t.SetPixel32(x, y, x < 20 + y / 4 ? Color32(0, 0, 0, 255) : Color32(255, 255, 255, 255));
        t.Apply();
        return t;
    }

    std::unique_ptr<testing_support::TestWorld> world;
};

// Looks at red alone, which is enough for pictures in black, white and grey. The margins of 20 at
// both ends keep nearly black and nearly white pixels out of the count.
int GreyPixels(const Texture2D& t) {
    int n = 0;
    for (const Color32& c : t.GetPixels32()) n += c.x > 20 && c.x < 235;
    return n;
}

// GoogleTest accepts only letters, digits and underscores in such a name, and it must differ for
// each parameter.
std::string ProfileName(const ::testing::TestParamInfo<GlProfile>& info) {
    return info.param == GlProfile::Es30 ? "Gles30" : "Gl33Core";
}

}  // namespace

TEST_P(GlEffects, FxaaSoftensTheJagsOfAnEdgeAndLeavesFlatAreasAlone) {
    // Capturing starts before the material is used, so errors from building its shader count in
    // the check at the end.
    testing_support::LogCapture log;
    const Texture2D source = Staircase();
    // The source must hold no grey of its own, or the count after filtering would prove nothing.
    ASSERT_EQ(GreyPixels(source), 0);
    Material fxaa(BuiltinShader::Fxaa);
    auto luminance = std::make_shared<RenderTexture>(kSize, kSize, 0);
    auto dest = std::make_shared<RenderTexture>(kSize, kSize, 0);
    Graphics& graphics = Graphics::Current();
    // Blits made outside the world's frame loop need their own frame around them.
    graphics.backend().BeginFrame(kSize, kSize);
    graphics.Blit(source, luminance.get(), &fxaa, 0);
    // The first pass wrote luma into alpha, and this pass finds the edge from that alpha. The
    // order of the two blits therefore matters.
    graphics.Blit(*luminance, dest.get(), &fxaa, 1);
    graphics.backend().EndFrame();
    const Texture2D luma = Read(luminance.get());
    EXPECT_EQ(luma.GetPixel32(2, 2), Color32(0, 0, 0, 0)) << "black has luma 0 in alpha";
    EXPECT_EQ(luma.GetPixel32(60, 2), Color32(255, 255, 255, 255));
    const Texture2D out = Read(dest.get());
    EXPECT_GT(GreyPixels(out), kSize) << "about one blended pixel per row along the edge";
    EXPECT_EQ(out.GetPixel32(2, 30), Color32(0, 0, 0, 0)) << "far from the edge nothing changes";
    EXPECT_EQ(out.GetPixel32(60, 30), Color32(255, 255, 255, 255));
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

TEST_P(GlEffects, FxaaBuildsEveryKeywordVariantAndTheThresholdsHoldItBack) {
    testing_support::LogCapture log;
    const Texture2D source = Staircase();
    auto dest = std::make_shared<RenderTexture>(kSize, kSize, 0);
    Graphics& graphics = Graphics::Current();
    // The three low bits switch one keyword each, so 0 to 7 covers all combinations. Variant 5,
    // binary 101, has LOW_QUALITY and LUMINANCE_GREEN on and GAMMA_BLENDING off.
    for (int variant = 0; variant < 8; ++variant) {
        Material fxaa(BuiltinShader::Fxaa);
        fxaa.SetKeyword("LOW_QUALITY", variant & 1);
        fxaa.SetKeyword("GAMMA_BLENDING", variant & 2);
        fxaa.SetKeyword("LUMINANCE_GREEN", variant & 4);
        graphics.backend().BeginFrame(kSize, kSize);
        // The luminance pass is left out on purpose: the source keeps its alpha of 255 everywhere,
        // which gives the alpha variants no contrast to find.
        graphics.Blit(source, dest.get(), &fxaa, 1);
        graphics.backend().EndFrame();
        const Texture2D out = Read(dest.get());
        // Luma from green sees the edge; luma from alpha (all opaque) sees none.
        if (variant & 4)
            EXPECT_GT(GreyPixels(out), 0) << "variant " << variant;
        else
            EXPECT_EQ(GreyPixels(out), 0) << "variant " << variant;
    }
    // A contrast threshold above the edge's contrast switches it off.
    Material strict(BuiltinShader::Fxaa);
    strict.EnableKeyword("LUMINANCE_GREEN");
    // Black against white has a contrast of 1 at most, so a threshold of 1.5 is out of reach.
    strict.SetFloat("_ContrastThreshold", 1.5f);
    graphics.backend().BeginFrame(kSize, kSize);
    graphics.Blit(source, dest.get(), &strict, 1);
    graphics.backend().EndFrame();
    EXPECT_EQ(GreyPixels(Read(dest.get())), 0);
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

TEST_P(GlEffects, BillboardsFaceATurnedCamera) {
    testing_support::LogCapture log;
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->fieldOfView = 60;
    camera->backgroundColor = {0, 0, 0, 1};
    // Looking down at the origin from above and behind, like the game camera.
    camera->transform().SetPosition({0, 8, -6});
    // The direction depends on the position, so the camera is moved first. From (0, 8, -6) the
    // origin is sqrt(64 + 36) = 10 units away.
    camera->transform().LookAt({0, 0, 0});
    GameObject* go = GameObject::Create("burst");
    auto* ps = go->AddComponent<ParticleSystem>();
    // With no speed the particle stays at the origin, and its lifetime of 10 outlasts the single
    // frame.
    ps->startSpeed = 0;
    ps->startSize = 4;
    ps->startLifetime = 10;
    ps->color = {0, 1, 0, 1};
    go->AddComponent<ParticleSystemRenderer>();
    ps->Emit(1);
    world->Frames(1);
    Texture2D screen(1, 1);
    ASSERT_TRUE(Graphics::Current().ReadPixels(nullptr, screen));
    // A 4-unit square 10 units away in a 60-degree view: about 22 pixels across, square.
    EXPECT_EQ(screen.GetPixel32(32, 32), Color32(0, 255, 0, 255));
    // Half the view at 10 units is 10 * tan 30° = 5.77 units, or 32 pixels, so the square's half
    // size of 2 units is about 11 pixels. Nine pixels from the centre is inside and fourteen is
    // outside. A square standing upright in the world would look shorter to this tilted camera and
    // leave row 41 black.
    EXPECT_EQ(screen.GetPixel32(32, 41), Color32(0, 255, 0, 255));
    EXPECT_EQ(screen.GetPixel32(41, 32), Color32(0, 255, 0, 255));
    EXPECT_EQ(screen.GetPixel32(32, 46), Color32(0, 0, 0, 255));
    EXPECT_EQ(screen.GetPixel32(46, 32), Color32(0, 0, 0, 255));
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(Profiles, GlEffects, ::testing::Values(GlProfile::Core33, GlProfile::Es30), ProfileName);
