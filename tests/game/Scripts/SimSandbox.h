#pragma once
// A test world holding the cooking scene (MainWorld, zoom off as in the scenario runner), with
// a few handles and helpers:
//     SimSandbox sim;                 // built, pan routine started, an attempt under way
//     Food* egg = sim.Place("Egg", {0, 1, 0});
//     sim.panDelta = {0.1f, 0, 0};    // the drag of every following frame
//     sim.Frames(30);
// Reports from the foods are recorded in `events` (name, food, frame).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"
#include "game/FlyingPan/Oil.h"
#include "game/Food/Food.h"
#include "game/Food/FoodLibrary.h"
#include "game/Game/Game.h"
#include "game/Scripts/FoodController.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/Scripts/Stage.h"
#include "game/Stove/Stove.h"
#include "support/TestWorld.h"

// Sets Move's delta every frame, after the drag reader and before the pan.
class PanDeltaScript : public engine::Component {
public:
    glm::vec3* delta = nullptr;
    void Begin() { StartRoutine("Drive", Drive()); }

private:
    engine::Routine Drive() {
        for (;;) {
            if (delta) Move::SetDelta(*delta);
            co_await engine::NextFrame();
        }
    }
};

struct SimEvent {
    std::string name;
    Food* food;
    int frame;
};

class SimSandbox {
public:
    explicit SimSandbox(bool play = true, uint32_t seed = 1) : world(seed) {
        world->objects.BeginConstruction();
        MainWorld::Options options;
        options.assetFolder = TOSSPAN_ASSET_DIR;
        options.zoom = false;
        scene = MainWorld::Build(options);
        script = engine::GameObject::Create("PanDeltaScript")->AddComponent<PanDeltaScript>();
        world->objects.EndConstruction();
        script->delta = &panDelta;
        scene.game->observer = [this](std::string_view name, Food& food) {
            events.push_back({std::string(name), &food, frame});
        };
        Frames(1);  // starts the drag reader
        script->Begin();
        scene.pan->Enter();
        if (play) StartPlay();
    }
    ~SimSandbox() { scene.game->observer = nullptr; }

    // Starts an attempt through the play controller, at a stage made in code with no foods of
    // its own (tests place theirs), and runs the frames until its start is over: fire, oil,
    // sound, and the vote "Game" that lets the pan move.
    void StartPlay() {
        stage = Stage::Make("sandbox", lstring("Sandbox"), {});
        scene.game->StartGame(stage.get());
        RunUntil([&] { return !scene.game->IsRunning("CR_StartGame"); }, 10);
    }

    Food* Template(const std::string& kind) { return scene.library->GetFood(kind); }

    // A copy of the kind's template at `position`, started (and recorded by the play controller).
    Food* Place(const std::string& kind, glm::vec3 position, bool faceUp = true) {
        Food* food = FoodController::Place(Template(kind), position, faceUp);
        food->BeginSimulation();
        scene.game->AddFood(food);
        return food;
    }

    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            world->Step(dt);
            ++frame;
        }
    }
    // Runs frames until `done` holds (at most `limit`); true when it did.
    template <class F>
    bool RunUntil(F done, int limit, double dt = 1.0 / 60.0) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1, dt);
        }
        return done();
    }

    int Count(const std::string& name, const Food* food = nullptr) const {
        int n = 0;
        for (const SimEvent& e : events) n += e.name == name && (!food || e.food == food);
        return n;
    }

    testing_support::TestWorld world;
    MainWorld::Handles scene;
    std::shared_ptr<Stage> stage;
    PanDeltaScript* script = nullptr;
    glm::vec3 panDelta{0};
    std::vector<SimEvent> events;
    int frame = 0;
};
