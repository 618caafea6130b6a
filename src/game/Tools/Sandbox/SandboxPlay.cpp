#include "game/Tools/Sandbox/SandboxPlay.h"

#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Scripts/Scene/Initializer.h"
#include "game/Services/Instance.h"
#include "game/Tools/Sandbox/SandboxHud.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Oil.h"
#include "game/Food/Food.h"
#include "game/Food/FoodLibrary.h"
#include "game/Game/Game.h"
#include "game/Scripts/Dish.h"
#include "game/Scripts/FoodController.h"
#include "game/Scripts/Stage.h"
#include "game/Stove/Stove.h"

SandboxPlay* SandboxPlay::Build(const MainWorld::Handles& scene) {
    auto* play = engine::GameObject::Create("SandboxPlay")->AddComponent<SandboxPlay>();
    play->scene = scene;
    SceneServices::Current().sandboxPlay = play;
    SandboxHud::Build(play);
    return play;
}

void SandboxPlay::Start() {
    // In the main scene the sandbox takes over once the set-up has opened the stage select.
    waitingForSetUp = OptionalInstance(&SceneServices::initializer) != nullptr;
    if (waitingForSetUp) return;
    if (scene.pan) scene.pan->Enter();
    BeginAttempt();
}

void SandboxPlay::TakeOverFromStageSelect() {
    if (UI_StageSelect* select = OptionalInstance(&SceneServices::stageSelect)) select->Exit();
    BeginAttempt();
}

void SandboxPlay::BeginAttempt() {
    Game* game = scene.game;
    if (!game) return;
    game->ClearFoods();
    ClearDropped();
    game->Reset();
    std::vector<Stage::Entry> entries;
    for (const std::string& kind : startFoods) entries.push_back(Stage::Entry{kind, 0, std::nullopt});
    stage = Stage::Make("sandbox", lstring("Sandbox"), std::move(entries));
    game->StartGame(stage.get());
    Begun();
}

void SandboxPlay::Begun() {
    if (scene.oil) scene.oil->oilLevel = startOil;
    ShowFlames(true);
    drops = 0;
    attemptRunning = true;
}

void SandboxPlay::ClearDropped() {
    for (auto& ref : dropped)
        if (Food* food = ref.get()) engine::Destroy(&food->gameObject());
    dropped.clear();
}

void SandboxPlay::Reset() {
    CancelInvoke("BeginAttempt");
    BeginAttempt();
}

void SandboxPlay::SetFire(bool on) {
    if (scene.game) scene.game->fireOn = on;
    ShowFlames(on);
}

void SandboxPlay::ShowFlames(bool on) {
    if (scene.stove)
        if (engine::GameObject* fire = scene.stove->fireParent.get()) fire->SetActive(on);
}

bool SandboxPlay::fireOn() const { return scene.game && scene.game->fireOn; }

Food* SandboxPlay::Drop(const std::string& kind) {
    if (!scene.library || !scene.game || !scene.game->isInGame) return nullptr;
    Food* source = scene.library->GetFood(kind);
    if (!source) return nullptr;
    // Foods land around the middle of the pan, each a little further round than the last.
    const float angle = 2.4f * float(drops++);
    const float radius = drops == 1 ? 0.0f : 0.45f;
    const glm::vec3 pan = scene.pan ? scene.pan->transform().position() : glm::vec3(0);
    Food* food = FoodController::Place(source, pan + glm::vec3(radius * std::cos(angle), 1.2f, radius * std::sin(angle)));
    food->BeginSimulation();
    food->TurnRaw();
    food->MakeSizzle();
    scene.game->AddFood(food);
    dropped.push_back(food);
    return food;
}

Food* SandboxPlay::DropKind(int index) {
    if (!scene.library || index < 0 || index >= int(scene.library->foods.size())) return nullptr;
    Food* kind = scene.library->foods[size_t(index)].get();
    return kind ? Drop(kind->id) : nullptr;
}

void SandboxPlay::Update() {
    if (waitingForSetUp) {
        Initializer* init = OptionalInstance(&SceneServices::initializer);
        if (init && !init->done) return;
        waitingForSetUp = false;
        TakeOverFromStageSelect();
        return;
    }
    const engine::Input& input = engine::Input::Current();
    for (int k = 1; k <= 9; ++k)
        if (input.GetKeyDown(engine::KeyCode(int(engine::KeyCode::Alpha1) + k - 1))) DropKind(k - 1);
    if (input.GetKeyDown(engine::KeyCode::R)) Reset();
    if (input.GetKeyDown(engine::KeyCode::F)) SetFire(!fireOn());
    // The play controller ended the attempt. After a fall it starts the stage again itself a
    // second later (the foods dropped by hand go then); after serving, a fresh attempt follows
    // two seconds later, once the ending has had time to show.
    Game* game = scene.game;
    if (!game) return;
    if (attemptRunning && !game->isInGame) {
        attemptRunning = false;
        restartPending = game->failing;
        // In the main scene a served dish goes on to the result screen and the stage select;
        // the sandbox takes over again from there.
        if (!restartPending && OptionalInstance(&SceneServices::stageSelect)) waitingForStageSelect = true;
        else if (!restartPending) Invoke("BeginAttempt", 2.0f, [this] { BeginAttempt(); });
    } else if (waitingForStageSelect) {
        if (!Togglable::IsVisible("UI_StageSelect")) return;
        waitingForStageSelect = false;
        TakeOverFromStageSelect();
    } else if (restartPending && game->isInGame) {
        restartPending = false;
        ClearDropped();
        Begun();
    }
}
