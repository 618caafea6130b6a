/*
 * Checks the camera's conversions between world, viewport and screen space, its rays, its pixel
 * size and the choice of the main camera, against numbers worked out by hand. The fixture gives
 * each test a fresh world with one camera, and the tests change screen size, transform or
 * rectangle before they convert. Viewport points run from (0, 0) at the lower left to (1, 1) at
 * the upper right, and their z is the distance along the view direction in world units.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Rotations leave small rounding errors in float, so points are compared within this absolute
// margin and not exactly.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

class CameraTest : public ::testing::Test {
protected:
    // A 90° camera at the origin looking along +Z on a square 100x100 screen: at depth z the
    // view spans -z..z both ways, so the numbers below can be worked by hand.
    CameraTest() {
        Graphics::Of(*world).SetScreenSize(100, 100);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->fieldOfView = 90;
    }
    // The world is a member and so exists before the constructor body runs, which matters because
    // GameObject::Create is given no world and has to find the current one.
    testing_support::TestWorld world;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(CameraTest, WorldToViewportAndBack) {
    struct Case {
        const char* name;
        glm::vec3 cameraPosition;
        glm::vec3 cameraEuler;
        glm::ivec2 screen;
        glm::vec3 world;
        glm::vec3 viewport;
    };
    // In the upper left quarter case the half extent at depth 10 is 10, so x = -5 gives (-5 / 10 +
    // 1) / 2 = 0.25 and y = 5 gives 0.75. The wide screen has aspect 2, which doubles the half
    // width to 20 and puts (20, 10, 10) in the corner. The tilted camera is sqrt(10² + 10²) =
    // 14.142136 from the origin.
    const Case cases[] = {
        {"centre", {0, 0, 0}, {0, 0, 0}, {100, 100}, {0, 0, 10}, {0.5f, 0.5f, 10}},
        {"right edge", {0, 0, 0}, {0, 0, 0}, {100, 100}, {10, 0, 10}, {1, 0.5f, 10}},
        {"upper left quarter", {0, 0, 0}, {0, 0, 0}, {100, 100}, {-5, 5, 10}, {0.25f, 0.75f, 10}},
        {"wide screen corner", {0, 0, 0}, {0, 0, 0}, {200, 100}, {20, 10, 10}, {1, 1, 10}},
        {"moved camera", {1, 2, -10}, {0, 0, 0}, {100, 100}, {1, 2, 0}, {0.5f, 0.5f, 10}},
        // Turned 90° about Y the camera looks along +X and its right is -Z.
        {"turned camera", {0, 0, 0}, {0, 90, 0}, {100, 100}, {10, 0, -10}, {1, 0.5f, 10}},
        // Tilted 45° down (about +X) from above, it looks at the origin from (0, 10, -10).
        {"tilted camera", {0, 10, -10}, {45, 0, 0}, {100, 100}, {0, 0, 0}, {0.5f, 0.5f, 14.142136f}},
        {"behind the camera", {0, 0, 0}, {0, 0, 0}, {100, 100}, {0, 0, -4}, {0.5f, 0.5f, -4}},
    };
    // One camera serves all the cases, so each sets screen, position and rotation anew and
    // inherits nothing from the case before.
    for (const Case& c : cases) {
        Graphics::Of(*world).SetScreenSize(c.screen.x, c.screen.y);
        camera->transform().SetPosition(c.cameraPosition);
        camera->transform().SetEulerAngles(c.cameraEuler);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, c.name);
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world, std::string(c.name) + " (back)");
    }
}

TEST_F(CameraTest, RaysThroughTheViewportCornersStartOnTheNearPlane) {
    struct Case {
        glm::vec3 viewport;
        glm::vec3 direction;
    };
    // The listed directions have z = 1, so multiplying by n gives the point where the ray crosses
    // the near plane, (-n, -n, n) for the lower left corner. Only the direction is normalised for
    // comparison, since the scaled origin needs the raw vector.
    const float n = camera->nearClipPlane;
    const Case cases[] = {
        {{0, 0, 0}, {-1, -1, 1}}, {{1, 0, 0}, {1, -1, 1}},      {{0, 1, 0}, {-1, 1, 1}},
        {{1, 1, 0}, {1, 1, 1}},   {{0.5f, 0.5f, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Ray ray = camera->ViewportPointToRay(c.viewport);
        ExpectNear(ray.direction, glm::normalize(c.direction), "direction");
        ExpectNear(ray.origin, c.direction * n, "origin");
    }
}

TEST_F(CameraTest, ScreenPointsUseTheCameraRectangle) {
    Graphics::Of(*world).SetScreenSize(200, 100);
    camera->rect = {0.5f, 0, 0.5f, 1};  // the right half: 100x100 pixels, aspect 1
    EXPECT_FLOAT_EQ(camera->aspect(), 1);
    EXPECT_EQ(camera->pixelRect(), (ViewportRect{100, 0, 100, 100}));
    // Screen points count from the whole screen's corner and not the rectangle's: the centre is at
    // x = 100 + 0.5 * 100 = 150.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {150, 50, 10}, "centre");
    ExpectNear(camera->WorldToScreenPoint({-10, -10, 10}), {100, 0, 10}, "corner");
    // Pixel (200, 100) is the rectangle's upper right corner, and at depth 5 the half extent is 5.
    ExpectNear(camera->ScreenToWorldPoint({200, 100, 5}), {5, 5, 5}, "back");
    ExpectNear(camera->ScreenPointToRay({150, 50, 0}).direction, {0, 0, 1}, "ray");
}

TEST_F(CameraTest, TargetTextureSetsThePixelSizeAndAspect) {
    camera->targetTexture = std::make_shared<RenderTexture>(427, 240, 24);
    EXPECT_EQ(camera->pixelWidth(), 427);
    EXPECT_EQ(camera->pixelHeight(), 240);
    EXPECT_NEAR(camera->aspect(), 427.0f / 240.0f, 1e-6f);
    // An explicit aspect wins over the ratio of the target's pixels.
    camera->SetAspect(1);
    EXPECT_FLOAT_EQ(camera->aspect(), 1);
}

TEST_F(CameraTest, OrthographicViewsAreParallel) {
    camera->orthographic = true;
    // This is half the view's height, so the square view covers 10 by 10 units at any depth.
    camera->orthographicSize = 5;
    camera->transform().SetEulerAngles({90, 0, 0});  // looking straight down, top of view +Z
    camera->transform().SetPosition({0, 10, 0});
    // Right is +X and up is +Z here, so (5, 0, -5) is the lower right corner. Its depth is the
    // drop from y = 10 to y = 0.
    ExpectNear(camera->WorldToViewportPoint({5, 0, -5}), {1, 0, 10}, "corner");
    ExpectNear(camera->ViewportToWorldPoint({0, 0, 10}), {-5, 0, -5}, "viewport (0, 0, 10)");
    const Ray ray = camera->ViewportPointToRay({1, 1, 0});
    ExpectNear(ray.direction, {0, -1, 0}, "ray direction");
    // The ray starts at the view's corner, not fanned out from the camera's position, and one near
    // distance below the camera.
    ExpectNear(ray.origin, {5, 10 - camera->nearClipPlane, 5}, "ray origin");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // The fixture's camera exists already but has no tag, so it does not count.
    EXPECT_EQ(Camera::main(), nullptr);
    auto* second = GameObject::Create("Main")->AddComponent<Camera>();
    second->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
