/*
 * Runs the cooking scene without panels and lets a test steer the pan by setting a drag value. A
 * script component copies that value to Move each frame, while an observer on the play controller
 * records food reports with the frame number. The constructor starts drag reader, script and pan
 * in that order, then an attempt if wanted; tests place foods and step frames.
 */
#include "support/game/SimSandbox.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"
#include "game/Food/Food.h"
#include "game/Food/FoodLibrary.h"
#include "game/Game/Game.h"
#include "game/Scripts/FoodController.h"
#include "game/Scripts/Stage.h"
#include "support/game/PanDeltaScript.h"
#include "support/game/SceneBuilder.h"

void PanDeltaScript::Begin() { StartRoutine("Drive", Drive()); }

engine::Routine PanDeltaScript::Drive() {
    for (;;) {
        if (delta) Move::SetDelta(*delta);
        co_await engine::NextFrame();
    }
}

SimSandbox::SimSandbox(bool play, uint32_t seed) : world(seed) {
    world->objects.BeginConstruction();
    scene = test_scene::BuildCookingScene();
    script = engine::GameObject::Create("PanDeltaScript")->AddComponent<PanDeltaScript>();
    world->objects.EndConstruction();
    // The script holds the address of the member, so a new value takes effect without another
    // call.
    script->delta = &panDelta;
    scene.game->observer = [this](std::string_view name, Food& food) {
        events.push_back({std::string(name), &food, frame});
    };
    Frames(1);  // starts the drag reader
    // Started between the drag reader and the pan, so its delta replaces the reader's before the
    // pan uses it.
    script->Begin();
    scene.pan->Enter();
    if (play) StartPlay();
}

// The observer captures this fixture and must not be called once `events` is gone.
SimSandbox::~SimSandbox() { scene.game->observer = nullptr; }

void SimSandbox::StartPlay() {
    stage = Stage::Make("sandbox", lstring("Sandbox"), {});
    scene.game->StartGame(stage.get());
    // Gives the start routine at most 10 frames to finish.
    RunUntil([&] { return !scene.game->IsRunning("CR_StartGame"); }, 10);
}

Food* SimSandbox::Template(const std::string& kind) { return scene.library->GetFood(kind); }

Food* SimSandbox::Place(const std::string& kind, glm::vec3 position, bool faceUp) {
    Food* food = FoodController::Place(Template(kind), position, faceUp);
    food->BeginSimulation();
    scene.game->AddFood(food);
    return food;
}

void SimSandbox::Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) {
        world->Step(dt);
        // Counted after the step, so reports from the very first step carry 0. Stepping through
        // `world` directly would leave this count behind.
        ++frame;
    }
}

bool SimSandbox::RunUntil(const std::function<bool()>& done, int limit, double dt) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frames(1, dt);
    }
    // Tests once more after the last frame, so a condition that this frame fulfils still gives
    // true.
    return done();
}

int SimSandbox::Count(const std::string& name, const Food* food) const {
    int n = 0;
    // Each match adds 1; a null `food` counts the reports of every food.
    for (const SimEvent& e : events) n += e.name == name && (!food || e.food == food);
    return n;
}
