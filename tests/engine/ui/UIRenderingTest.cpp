// The canvas drawn by the GL backend on an offscreen context, checked pixel by pixel: it lands
// after the cameras, blends straight-alpha colours over the picture, clips to masks and draws
// glyphs. Fails where no offscreen context can be had.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/gl/UIRendering.h"
#include "support/SharedGlContext.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

constexpr int kW = 96, kH = 64;

class UIRendering : public ::testing::TestWithParam<GlProfile> {
protected:
    void SetUp() override {
        std::string error;
        if (!testing_support::SharedGlContext(GetParam(), kW, kH, error))
            GTEST_FAIL() << "no offscreen GL context here: " << error;
        world = std::make_unique<testing_support::TestWorld>();
        Input::Current().SetScreen({kW, kH}, 96);
        // The canvas exists before the renderer: the UI must still draw after the cameras.
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        ASSERT_TRUE(GlRenderBackend::Install(**world, kW, kH, &error)) << error;
        ASSERT_TRUE(InstallUIRendering(**world, &error)) << error;
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->backgroundColor = {0, 0, 1, 1};
    }
    void TearDown() override { world.reset(); }

    Image* Box(GameObject* parent, glm::vec2 center, glm::vec2 size, glm::vec4 color) {
        auto* o = CreateUIObject("box", parent);
        RectOf(*o).anchorMin = RectOf(*o).anchorMax = {0, 0};
        RectOf(*o).anchoredPosition = center;
        RectOf(*o).sizeDelta = size;
        auto* image = o->AddComponent<Image>();
        image->color = color;
        return image;
    }
    glm::vec4 Pixel(int x, int y) {
        world->Frames(1);
        Texture2D picture(1, 1);
        std::string error;
        EXPECT_TRUE(Graphics::Current().ReadPixels(nullptr, picture, &error)) << error;
        return picture.GetPixel(x, y);
    }

    std::unique_ptr<testing_support::TestWorld> world;
    GameObject* canvas = nullptr;
};

void ExpectColor(glm::vec4 got, glm::vec4 want, float tolerance = 2.5f / 255) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "channel " << i;
}

TEST_P(UIRendering, DrawsOverTheCamerasPictureAndBlendsStraightAlpha) {
    Box(canvas, {20, 20}, {20, 20}, {1, 0, 0, 1});
    Box(canvas, {60, 40}, {20, 20}, {1, 1, 1, 0.5f});
    world->Frames(1);
    ExpectColor(Pixel(20, 20), {1, 0, 0, 1});
    // Half white over the blue background, and the picture stays opaque.
    ExpectColor(Pixel(60, 40), {0.5f, 0.5f, 1, 1});
    ExpectColor(Pixel(5, 60), {0, 0, 1, 1});
}

TEST_P(UIRendering, MasksClipTheirChildren) {
    auto* mask = CreateUIObject("mask", canvas);
    RectOf(*mask).anchorMin = RectOf(*mask).anchorMax = {0, 0};
    RectOf(*mask).anchoredPosition = {30, 30};
    RectOf(*mask).sizeDelta = {20, 20};  // 20..40
    mask->AddComponent<RectMask2D>();
    Box(mask, {10, 10}, {60, 60}, {0, 1, 0, 1});  // the child covers 10..70 around the mask's corner
    ExpectColor(Pixel(30, 30), {0, 1, 0, 1});
    ExpectColor(Pixel(45, 30), {0, 0, 1, 1});
    ExpectColor(Pixel(30, 15), {0, 0, 1, 1});
}

TEST_P(UIRendering, TextLeavesGlyphsInItsColour) {
    auto* o = CreateUIObject("text", canvas);
    RectOf(*o).StretchToParent();
    auto* text = o->AddComponent<Text>();
    text->SetText("<color=#ff0000>■■■</color>");
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    world->Frames(1);
    Texture2D picture(1, 1);
    world->Frames(1);
    ASSERT_TRUE(Graphics::Current().ReadPixels(nullptr, picture, nullptr));
    int red = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            glm::vec4 p = picture.GetPixel(x, y);
            if (p.x > 0.9f && p.z < 0.1f) ++red;
        }
    EXPECT_GT(red, 200);  // three solid squares of some 25 pixels each way
}

INSTANTIATE_TEST_SUITE_P(Profiles, UIRendering, ::testing::Values(GlProfile::Core33, GlProfile::Es30),
                         [](const auto& info) { return info.param == GlProfile::Es30 ? "Gles30" : "Gl33"; });

}  // namespace
