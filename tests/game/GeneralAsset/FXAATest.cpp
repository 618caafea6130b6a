// The anti-aliasing filter's bookkeeping, headless (the null backend draws nothing).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Shader.h"
#include "game/GeneralAsset/Display/FXAA.h"
#include "game/Scripts/PlayerCamera.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

// Getting the same handle back means the input was not released, so the one picture counted as
// active at the end is the source itself.
TEST(FXAA, WithAntiAliasingOffItPassesItsInputThroughUntouched) {
    testing_support::TestWorld world;
    auto* fxaa = engine::GameObject::Create("fxaa")->AddComponent<FXAA>();
    // The switch is a callable that reads the setting when called, so the change to 0 on the next
    // line still counts.
    fxaa->enabled = [] { return PlayerCamera::antialias() > 0; };
    PlayerCamera::SetAntialias(0);
    auto source = engine::RenderTexture::GetTemporary(240, 427, 24);
    EXPECT_EQ(fxaa->ProcessRT(source), source);
    EXPECT_EQ(fxaa->fxaaMaterial, nullptr) << "no material is made for nothing";
    EXPECT_EQ(engine::Graphics::Current().temporaries().activeCount(), 1);
}

TEST(FXAA, WithAntiAliasingOnItReturnsANewPictureAndReleasesItsInput) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    auto& pool = engine::Graphics::Current().temporaries();
    // A fresh component per mode is needed because the material takes its fields only when it is
    // made.
    for (auto mode : {FXAA::LuminanceMode::Alpha, FXAA::LuminanceMode::Calculate}) {
        auto* fxaa = engine::GameObject::Create("fxaa")->AddComponent<FXAA>();
        fxaa->luminanceSource = mode;
        ASSERT_EQ(PlayerCamera::antialias(), 1) << "on by default";
        auto source = engine::RenderTexture::GetTemporary(240, 427, 24);
        auto result = fxaa->ProcessRT(source);
        ASSERT_TRUE(result);
        EXPECT_NE(result, source);
        EXPECT_EQ(glm::ivec2(result->width(), result->height()), glm::ivec2(240, 427));
        EXPECT_EQ(pool.activeCount(), 1) << "only the result is out (the luma picture went back too)";
        // Handing the result back brings the count to 0, so the second mode can again expect
        // exactly 1; kept out, it would make that 2.
        engine::RenderTexture::ReleaseTemporary(result);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << log.Dump();
}

TEST(FXAA, TheMaterialTakesTheFieldsOnceWhenMade) {
    testing_support::TestWorld world;
    auto* fxaa = engine::GameObject::Create("fxaa")->AddComponent<FXAA>();
    fxaa->luminanceSource = FXAA::LuminanceMode::Green;
    fxaa->lowQuality = true;
    fxaa->contrastThreshold = 0.05f;
    // ProcessRT takes over the temporary passed in and its result goes straight back, so the call
    // leaves no picture out. It must come after the fields are set, since it makes the material.
    engine::RenderTexture::ReleaseTemporary(fxaa->ProcessRT(engine::RenderTexture::GetTemporary(16, 16)));
    // Read again after the second ProcessRT below, so this reference relies on the component
    // keeping the same material object.
    const auto& m = *fxaa->fxaaMaterial;
    EXPECT_EQ(m.shader().name(), "Hidden/FXAA");
    EXPECT_FLOAT_EQ(m.GetFloat("_ContrastThreshold"), 0.05f);
    // 0.063 here and 1.0 below were not set in this test, so they are the component's own
    // defaults.
    EXPECT_FLOAT_EQ(m.GetFloat("_RelativeThreshold"), 0.063f);
    EXPECT_FLOAT_EQ(m.GetFloat("_SubpixelBlending"), 1.0f);
    EXPECT_TRUE(m.IsKeywordEnabled("LOW_QUALITY"));
    EXPECT_TRUE(m.IsKeywordEnabled("LUMINANCE_GREEN"));
    EXPECT_FALSE(m.IsKeywordEnabled("GAMMA_BLENDING"));
    // Later changes do not reach the material.
    fxaa->gammaBlending = true;
    fxaa->contrastThreshold = 0.2f;
    engine::RenderTexture::ReleaseTemporary(fxaa->ProcessRT(engine::RenderTexture::GetTemporary(16, 16)));
    EXPECT_FALSE(m.IsKeywordEnabled("GAMMA_BLENDING"));
    EXPECT_FLOAT_EQ(m.GetFloat("_ContrastThreshold"), 0.05f);
}
