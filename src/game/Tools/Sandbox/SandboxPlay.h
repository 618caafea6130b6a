#pragma once
// Free play in the cooking scene, for developers: an attempt runs from the start, started by the
// play controller (Game::StartGame) at a stage made in code of `startFoods` (fire on, oil in the
// pan, the spawner laying the foods out, the pan handed over), and keys drive it:
//   1 .. 9   drop a food of the library's kind in that place onto the pan
//   R        reset: foods gone, pan back to the middle, a fresh attempt
//   F        the fire on or off (the flames show it)
// When an attempt ends, a fresh one follows: after a fall the play controller starts the stage
// again a second later; after every food was served, the sandbox does two seconds later.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Scripts/Scene/MainWorld.h"

class Food;
class Stage;

class SandboxPlay : public engine::Component {
public:
    // Builds the free play over the world `scene` (the object "SandboxPlay" and its buttons,
    // SandboxHud); MainScene::Options::sandbox takes it.
    static SandboxPlay* Build(const MainWorld::Handles& scene);

    MainWorld::Handles scene;
    // Oil in the pan at the start of an attempt, 0..1.
    float startOil = 0.25f;
    // The foods of the sandbox's stage, laid out by the spawner at the start of every attempt.
    std::vector<std::string> startFoods{"Egg"};

    // Puts a food of `kind` (a library id) above the pan and lets it fall; null for an
    // unknown kind.
    Food* Drop(const std::string& kind);
    // Drops the library's `index`-th kind (0-based); null when there is none.
    Food* DropKind(int index);
    // A fresh attempt: every food gone, the pan back, the dish away.
    void Reset();
    void SetFire(bool on);
    bool fireOn() const;

    void Start() override;
    void Update() override;

private:
    void BeginAttempt();
    // Hides the stage select (in the main scene) and begins an attempt.
    void TakeOverFromStageSelect();
    bool waitingForSetUp = false;
    bool waitingForStageSelect = false;
    // What the sandbox adds to an attempt once it has begun: its oil, the flames, no drops yet.
    void Begun();
    void ShowFlames(bool on);
    void ClearDropped();
    std::shared_ptr<Stage> stage;
    std::vector<engine::Ref<Food>> dropped;
    int drops = 0;
    bool attemptRunning = false;
    bool restartPending = false;  // after a fall, until the play controller starts again
};
