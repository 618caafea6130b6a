// The conversions between the 3D scene, the screen and the canvas (MainCanvas, sUI).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GeneralScripts/MainCanvas.h"
#include "game/GeneralScripts/sUI.h"
#include "game/Services/SceneServices.h"
#include "support/TestWorld.h"

namespace {

// A 400 x 800 screen; the canvas has a reference resolution of 200 x 400, so one canvas unit is
// two pixels and the canvas is 200 x 400 units.
class CoordinatesTest : public ::testing::Test {
protected:
    CoordinatesTest() {
        engine::Input::Current().SetScreen({400, 800}, 96);
        engine::Graphics::Current().SetScreenSize(400, 800);
        canvasObject = engine::CreateUIObject("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {200, 400};
        SceneServices::Current().mainCanvas = canvasObject->AddComponent<MainCanvas>();
        engine::UISystem::Current().Layout();
        // A 90° camera at the origin looking along +z: at depth 10 the view is 20 tall.
        auto* o = engine::GameObject::Create("Camera");
        o->tag = "MainCamera";
        camera = o->AddComponent<engine::Camera>();
        camera->fieldOfView = 90;
    }
    testing_support::TestWorld world;
    engine::GameObject* canvasObject;
    engine::Camera* camera;
};

void ExpectNear(glm::vec2 got, glm::vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST_F(CoordinatesTest, ViewportScreenAndCanvasPointsAgree) {
    // Aspect 0.5: at depth 10 the view is 10 wide and 20 tall.
    const glm::vec3 world{2.5f, 5, 10};
    ExpectNear(MainCanvas::CamP2VP(world, camera), {0.75f, 0.75f});
    ExpectNear(MainCanvas::CamP2UILP(world, camera), {50, 100});
    ExpectNear(glm::vec2(MainCanvas::CamP2UIWP(world, camera)), {300, 600});  // screen pixels
    ExpectNear(MainCanvas::CamP2VP(world, nullptr), {0, 0});
    ExpectNear(MainCanvas::CamP2UILP(world, nullptr), {0, 0});

    ExpectNear(MainCanvas::VP2UIP({0.25f, 1}), {-50, 200});
    ExpectNear(glm::vec2(MainCanvas::VP2UIWP({0.25f, 1})), {100, 800});
    ExpectNear(MainCanvas::UIP2VP({100, 800, 0}), {0.25f, 1});
    ExpectNear(MainCanvas::SQVPOS2UIPOS({0.5f, -1}), {100, -200});
    ExpectNear(MainCanvas::GUIP2UIP({300, 200}), {50, -100});
    ExpectNear(glm::vec2(MainCanvas::GUIP2UIWP({300, 200})), {300, 200});
    ExpectNear(MainCanvas::UIP2SP({123, 45, 0}), {123, 45});
}

TEST_F(CoordinatesTest, RectangleSizesOnScreenRoundHalfToEvenAtEachCorner) {
    auto* o = engine::CreateUIObject("box", canvasObject);
    auto& r = engine::RectOf(*o);
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0, 0};
    r.anchoredPosition = {0.25f, 0.25f};  // 0.5 px: rounds to 0
    r.sizeDelta = {10.5f, 20};            // right edge at 21.5 px: rounds to 22
    EXPECT_EQ(MainCanvas::RectTransformToTextureSize(r), glm::ivec2(22, 40));
    ExpectNear(MainCanvas::GetRectTransformSize(r), {10.5f, 20});
}

TEST_F(CoordinatesTest, WorldToCanvasCorrectsForANarrowedCamera) {
    ExpectNear(sUI::WP2UIP({2.5f, 5, 10}), {50, 100});
    // Letterboxed to half the width: the view is 2.5 wide at depth 10, and canvas y is
    // stretched back by the rectangle's ratio (1 / 0.5).
    camera->rect = {0.25f, 0, 0.5f, 1};
    ExpectNear(sUI::WP2UIP({1.25f, 5, 10}), {50, 200});
    // Bars above and below: x is stretched instead.
    camera->rect = {0, 0.25f, 1, 0.5f};
    const glm::vec3 p{5, 5, 10};  // aspect 1: the view is 20 x 20
    glm::vec2 vp = MainCanvas::CamP2VP(p, camera);
    ExpectNear(vp, {0.75f, 0.75f});
    ExpectNear(sUI::WP2UIP(p), {100, 100});
    engine::Destroy(&camera->gameObject());
    world.Frames(1);
    ExpectNear(sUI::WP2UIP(p), {0, 0});
}

}  // namespace
