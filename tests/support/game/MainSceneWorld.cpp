/*
 * Starts the whole main scene in a test World and keeps the play controller and the pan at hand.
 * The constructor stores the launch flag if asked to, then loads the scene; stages made here are
 * handed to the controller by the test, which then steps frames until the foods are there.
 */
#include "support/game/MainSceneWorld.h"

#include "engine/core/World.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Food.h"
#include "game/Game/Game.h"
#include "game/Scripts/Scene/MainScene.h"
#include "support/game/LaunchedBefore.h"
#include "support/game/SceneBuilder.h"

MainSceneWorld::MainSceneWorld(uint32_t seed, bool sandbox, bool firstLaunch) : world(seed) {
    // Has to precede Launch, since the scene's set-up reads the flag to choose between the
    // tutorial and the stage select.
    if (!firstLaunch) StoreLaunchedBefore();
    Launch(sandbox);
}

void MainSceneWorld::Launch(bool sandbox) {
    MainScene::Register(world->scenes, test_scene::MainSceneOptions(sandbox));
    test_scene::LoadMainScene(world);
    game = Game::instance();
    pan = FryingPan::instance();
}

bool MainSceneWorld::Ready() { return test_scene::MainSceneReady(); }

std::shared_ptr<Stage> MainSceneWorld::MakeStage(std::vector<Stage::Entry> entries, std::string name) {
    auto stage = Stage::Make(std::move(name), lstring("Test"), std::move(entries));
    // Kept here because StartGame takes a raw pointer, which must outlast the test's own
    // reference.
    stages.push_back(stage);
    return stage;
}

bool MainSceneWorld::WaitForFoods(int limit) {
    for (int i = 0; i < limit; ++i) {
        if (game->isInGame && !game->currentFoodStatus.empty() && pan->allowMove.GetValue()) return true;
        world.Frames(1);
    }
    return false;
}

std::vector<Food*> MainSceneWorld::Foods() const {
    std::vector<Food*> list;
    for (const FoodStatus& s : game->currentFoodStatus) list.push_back(s.food.get());
    return list;
}
