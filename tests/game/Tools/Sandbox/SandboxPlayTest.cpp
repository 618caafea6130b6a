// Free play in the sandbox as the window drives it: keys drop foods, switch the fire, reset; a
// failed attempt starts again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Food.h"
#include "game/Food/FoodLibrary.h"
#include "game/Game/Game.h"
#include "game/Tools/Sandbox/SandboxPlay.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/Stove/Stove.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {
struct Play {
    testing_support::TestWorld world;
    MainWorld::Handles scene;
    SandboxPlay* play = nullptr;
    Play() {
        world->objects.BeginConstruction();
        MainWorld::Options options;
        options.assetFolder = TOSSPAN_ASSET_DIR;
        scene = MainWorld::Build(options);
        play = engine::GameObject::Create("SandboxPlay")->AddComponent<SandboxPlay>();
        play->scene = scene;
        world->objects.EndConstruction();
        world.Frames(1);
        WaitForStart();
    }
    // Runs frames until the play controller's start of the attempt is over (the spawner has
    // laid the stage's foods out and they are recorded).
    void WaitForStart() {
        for (int i = 0; i < 60 && scene.game->IsRunning("CR_StartGame"); ++i) world.Frames(1);
        EXPECT_FALSE(scene.game->IsRunning("CR_StartGame"));
    }
    void Press(engine::KeyCode key) {
        engine::Input::Current().SetKey(key, true);
        world.Frames(1);
        engine::Input::Current().SetKey(key, false);
        world.Frames(1);
    }
    int Foods() const { return int(scene.game->currentFoodStatus.size()); }
};
}  // namespace

TEST(SandboxPlay, StartsAnAttemptWithAnEggAndNumberKeysDropTheLibrarysKinds) {
    testing_support::LogCapture log;
    Play p;
    EXPECT_TRUE(p.scene.game->isInGame);
    EXPECT_TRUE(p.scene.game->fireOn);
    ASSERT_EQ(p.Foods(), 1);
    EXPECT_EQ(p.scene.game->currentFoodStatus[0].food->id, "Egg");
    p.Press(engine::KeyCode::Alpha2);
    p.Press(engine::KeyCode::Alpha3);
    ASSERT_EQ(p.Foods(), 3);
    EXPECT_EQ(p.scene.game->currentFoodStatus[1].food->id, p.scene.library->foods[1]->id);
    EXPECT_EQ(p.scene.game->currentFoodStatus[2].food->id, p.scene.library->foods[2]->id);
    p.Press(engine::KeyCode::Alpha9);  // no ninth kind: nothing
    EXPECT_EQ(p.Foods(), 3);
    p.world.Frames(60);
    for (const FoodStatus& s : p.scene.game->currentFoodStatus) EXPECT_EQ(s.food->state, Food::State::OnPan);
    // The sandbox's scene is the world alone: the play controller's display is not connected to
    // any panel, and nothing goes wrong.
    size_t errors = 0;
    for (const auto& line : log.lines()) errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 0u) << log.Dump();
}

TEST(SandboxPlay, FSwitchesTheFireAndItsFlamesAndRStartsAfresh) {
    Play p;
    p.Press(engine::KeyCode::F);
    EXPECT_FALSE(p.scene.game->fireOn);
    EXPECT_FALSE(p.scene.stove->fireParent->activeSelf());
    p.Press(engine::KeyCode::F);
    EXPECT_TRUE(p.scene.game->fireOn);
    EXPECT_TRUE(p.scene.stove->fireParent->activeSelf());

    p.Press(engine::KeyCode::Alpha4);
    p.scene.pan->transform().SetPosition({1, 0, 0});
    p.Press(engine::KeyCode::R);
    p.WaitForStart();
    EXPECT_EQ(p.Foods(), 1) << "only the starting egg";
    EXPECT_EQ(engine::FindObjectsOfType<Food>().size(), 1u) << "the dropped food went too";
    EXPECT_EQ(p.scene.pan->transform().position(), glm::vec3(0));
}

TEST(SandboxPlay, AFallenFoodFailsTheAttemptAndANewOneFollows) {
    Play p;
    engine::Ref<Food> first = p.scene.game->currentFoodStatus[0].food;
    Food* egg = first.get();
    egg->transform().SetPosition({8, 1, 0});  // off the pan: it falls to the ground
    p.world.Frames(60);
    EXPECT_FALSE(p.scene.game->isInGame);
    p.world.Seconds(2.5);
    EXPECT_TRUE(p.scene.game->isInGame);
    ASSERT_EQ(p.Foods(), 1);
    EXPECT_FALSE(first) << "the fallen egg is gone; a fresh one lies in the pan";
    EXPECT_EQ(p.scene.pan->transform().position(), glm::vec3(0)) << "the pan is back from hiding";
}
