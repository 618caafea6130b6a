#pragma once
// A test world holding the main scene after its set-up: the stage select open, the play
// controller idle. It launches as a returning player (the flag First already set), so the
// first launch's tutorial does not take the pan; pass `firstLaunch` to play the first launch.
// Attempts start through Game::StartGame with stages made in code:
//     MainSceneWorld main;
//     auto stage = main.MakeStage({{"Egg", 2}, {"Toast", 1}});
//     main.game->StartGame(stage.get());
//     main.WaitForFoods();
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/Flags/Flags.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Food.h"
#include "game/Game/Game.h"
#include "game/Game/LaunchedBefore.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/Scripts/Scene/Initializer.h"
#include "game/Scripts/Scene/MainScene.h"
#include "game/Scripts/Stage.h"
#include "game/Services/Instance.h"
#include "game/Tools/Sandbox/SandboxPlay.h"
#include "support/TestWorld.h"

class MainSceneWorld {
public:
    // `sandbox`: the developers' free play takes the scene over after its set-up.
    explicit MainSceneWorld(uint32_t seed = 1, bool sandbox = false, bool firstLaunch = false) : world(seed) {
        if (!firstLaunch) StoreLaunchedBefore();
        Launch(sandbox);
    }

    // Loads the main scene and runs its set-up to the end.
    void Launch(bool sandbox = false) {
        MainScene::Options options;
        options.assetFolder = TOSSPAN_ASSET_DIR;
        if (sandbox) options.sandbox = [](const MainWorld::Handles& scene) { SandboxPlay::Build(scene); };
        MainScene::Register(world->scenes, options);
        world->scenes.LoadScene(MainScene::kName);
        for (int i = 0; i < 120 && !Ready(); ++i) world.Frames(1);
        game = Game::instance();
        pan = FryingPan::instance();
    }

    bool Ready() {
        Initializer* init = OptionalInstance(&SceneServices::initializer);
        return init && init->done;
    }

    std::shared_ptr<Stage> MakeStage(std::vector<Stage::Entry> entries, std::string name = "test") {
        auto stage = Stage::Make(std::move(name), lstring("Test"), std::move(entries));
        stages.push_back(stage);
        return stage;
    }

    // Runs frames until the attempt's foods are spawned and the pan may move.
    bool WaitForFoods(int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (game->isInGame && !game->currentFoodStatus.empty() && pan->allowMove.GetValue()) return true;
            world.Frames(1);
        }
        return false;
    }

    std::vector<Food*> Foods() const {
        std::vector<Food*> list;
        for (const FoodStatus& s : game->currentFoodStatus) list.push_back(s.food.get());
        return list;
    }

    testing_support::TestWorld world;
    Game* game = nullptr;
    FryingPan* pan = nullptr;
    std::vector<std::shared_ptr<Stage>> stages;
};
