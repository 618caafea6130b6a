#pragma once
// A test world holding the main scene after its set-up: the stage select open, the play
// controller idle. It launches as a returning player (the flag First already set), so the
// first launch's tutorial does not take the pan; pass `firstLaunch` to play the first launch.
// Attempts start through Game::StartGame with stages made in code:
//     MainSceneWorld main;
//     auto stage = main.MakeStage({{"Egg", 2}, {"Toast", 1}});
//     main.game->StartGame(stage.get());
//     main.WaitForFoods();
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Stage.h"
#include "support/TestWorld.h"

class Food;
class FryingPan;
class Game;

class MainSceneWorld {
public:
    // `sandbox`: the developers' free play takes the scene over after its set-up.
    explicit MainSceneWorld(uint32_t seed = 1, bool sandbox = false, bool firstLaunch = false);

    // Loads the main scene and runs its set-up to the end.
    void Launch(bool sandbox = false);

    bool Ready();

    std::shared_ptr<Stage> MakeStage(std::vector<Stage::Entry> entries, std::string name = "test");

    // Runs frames until the attempt's foods are spawned and the pan may move.
    bool WaitForFoods(int limit = 120);

    std::vector<Food*> Foods() const;

    testing_support::TestWorld world;
    Game* game = nullptr;
    FryingPan* pan = nullptr;
    std::vector<std::shared_ptr<Stage>> stages;
};
