// The shadow camera's re-mapping of its area onto the receiving materials.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "game/Scripts/ShadowCamera.h"
#include "support/TestWorld.h"

namespace {
// An orthographic camera looking straight down from (x, 10, z), 4 units across.
engine::Camera* TopDown(engine::GameObject* go, float x, float z) {
    go->transform().SetPosition({x, 10, z});
    // A quarter turn about x points the camera's forward axis down and its up axis along world +z,
    // so up in the picture is +z on the ground.
    go->transform().SetRotation(engine::Quat::AngleAxis(90, {1, 0, 0}));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the height of the view: 2 gives 4 units, and a square target makes the width 4 as well.
    camera->orthographicSize = 2;
    camera->nearClipPlane = 0.1f;
    return camera;
}
}  // namespace

TEST(ShadowCamera, MapsWorldXzOntoItsTextureAndFollowsTheCameraWithoutResizing) {
    testing_support::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("ShadowCamera");
    engine::Camera* camera = TopDown(go, 1, 3);
    // A square target, so the aspect is 1 and the area seen is as wide as it is high.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(64, 64, 16);
    auto* shadow = go->AddComponent<ShadowCamera>();
    auto receiver = std::make_shared<engine::Material>("Unlit/Texture");
    shadow->materials = {receiver, nullptr};  // a missing entry is skipped
    world.Frames(1);
    EXPECT_EQ(camera->aspect(), 1.0f);
    EXPECT_EQ(receiver->GetTexture("_ShadowTex"), camera->targetTexture);
    ASSERT_TRUE(shadow->initialized);
    // Viewport (0, 0) is the corner at (-1, -1) from the centre; the area is 4 x 4.
    EXPECT_NEAR(shadow->zeroPoint.x, -1, 1e-4f);
    // The camera stands at x = 1, z = 3 and sees 2 units to each side, so the corner is at x = 1 -
    // 2 = -1 and z = 3 - 2 = 1.
    EXPECT_NEAR(shadow->zeroPoint.z, 1, 1e-4f);
    // The vector packs the corner's world x and z into x and y, and the area's size into z and w.
    const glm::vec4 area = receiver->GetVector("_ShadowArea");
    EXPECT_NEAR(area.x, -1, 1e-4f);
    EXPECT_NEAR(area.y, 1, 1e-4f);
    EXPECT_NEAR(area.z, 4, 1e-4f);
    EXPECT_NEAR(area.w, 4, 1e-4f);

    // Moved and widened: the corner follows, the size stays as first measured.
    go->transform().SetPosition({5, 10, 0});
    camera->orthographicSize = 3;
    world.Frames(1);
    const glm::vec4 moved = receiver->GetVector("_ShadowArea");
    // The corner uses the new position and the new half size: 5 - 3 = 2 and 0 - 3 = -3. The camera
    // now sees 6 units, yet z and w still say 4, because the size is measured once only.
    EXPECT_NEAR(moved.x, 2, 1e-4f);
    EXPECT_NEAR(moved.y, -3, 1e-4f);
    EXPECT_NEAR(moved.z, 4, 1e-4f);
    EXPECT_NEAR(moved.w, 4, 1e-4f);
    EXPECT_EQ(engine::Graphics::Current().temporaries().activeCount(), 0) << "the drawing temporary went back";
}

TEST(ShadowCamera, WithoutMaterialsOrTargetItLeavesTheCameraAlone) {
    testing_support::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("ShadowCamera");
    engine::Camera* camera = TopDown(go, 0, 0);
    auto target = std::make_shared<engine::RenderTexture>(32, 32, 16);
    camera->targetTexture = target;
    auto* shadow = go->AddComponent<ShadowCamera>();
    // The target is set here and the materials are missing, which alone must keep the component
    // from initializing or replacing the target, on the second frame as on the first.
    world.Frames(2);
    EXPECT_FALSE(shadow->initialized);
    EXPECT_EQ(camera->targetTexture, target);
}

TEST(ShadowCamera, ThroughABlurItDrawsIntoATemporaryAndCopiesIntoItsTarget) {
    testing_support::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("ShadowCamera");
    engine::Camera* camera = TopDown(go, 0, 0);
    auto target = std::make_shared<engine::RenderTexture>(32, 32, 16);
    camera->targetTexture = target;
    auto* shadow = go->AddComponent<ShadowCamera>();
    shadow->materials = {std::make_shared<engine::Material>("Unlit/Texture")};
    shadow->blurMat = std::make_shared<engine::Material>("Hidden/BlitCopy");
    std::shared_ptr<engine::RenderTexture> drawnInto;
    // Catches the texture in use while the camera renders. By the end of the frame the camera has
    // its own target back, so looking afterwards could not tell the two apart.
    camera->onPreRender = [&](engine::Camera& c) { drawnInto = c.targetTexture; };
    world.Frames(1);
    ASSERT_TRUE(drawnInto);
    EXPECT_NE(drawnInto, target);
    // The temporary has to match the target in size and depth, here 32 x 32 with 16 bits.
    EXPECT_EQ(glm::ivec2(drawnInto->width(), drawnInto->height()), glm::ivec2(32, 32));
    EXPECT_EQ(drawnInto->depth(), 16);
    // The swap lasts only for the drawing: the original target must be back on the camera, since
    // the receiving materials read their shadows from it.
    EXPECT_EQ(camera->targetTexture, target);
    EXPECT_TRUE(shadow->initialized);
    EXPECT_EQ(engine::Graphics::Current().temporaries().activeCount(), 0);
}
