/*
 * Runs the lessons as coroutines on one host component, which the static functions find through
 * the scene's services. A script alternates between Forbid, an album it waits on and Release, and
 * First also polls the game's counters to know when the next lesson is due. Each Forbid needs a
 * later Release, so End, which cuts a script off between the two, withdraws the votes itself.
 */
#include "game/Story/Tutorial.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Flags/Flags.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Food.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/FoodController.h"
#include "game/Scripts/Stage.h"
#include "game/Services/Instance.h"
#include "game/UI/UI_Game/UI_Game.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"
#include "game/UI/UI_Tutorial/UI_Tutorial.h"

Tutorial* Tutorial::Build(UI_Game* display, UI_Blocker* blocker) {
    auto* host = engine::GameObject::Create("Tutorial")->AddComponent<Tutorial>();
    host->inputBlocker = blocker;
    SceneServices::Current().tutorial = host;
    if (display) {
        // Both callbacks capture nothing and look the host up when called, so without a host
        // IsTeaching answers false and End does nothing.
        display->isCoaching = [] { return IsTeaching(); };
        display->onExit = [] { End(); };
    }
    return host;
}

Tutorial* Tutorial::instance() { return RequiredInstance(&SceneServices::tutorial, "Tutorial"); }

UI_Blocker* Tutorial::blocker() {
    Tutorial* host = OptionalInstance(&SceneServices::tutorial);
    return host ? host->inputBlocker.get() : nullptr;
}

engine::RoutineHandle Tutorial::Enter(const std::string& id) {
    Tutorial* host = instance();
    if (!host) return {};
    // This comes before the id is checked, so an unknown id still ends the script that was
    // running.
    host->StopAllRoutines();
    if (id == "First") return host->StartRoutine("First", host->First());
    if (id == "Bake") return host->StartRoutine("Bake", host->Bake());
    engine::Log::Error("Tutorial: no script named " + id);
    return {};
}

bool Tutorial::IsTeaching() {
    Tutorial* host = OptionalInstance(&SceneServices::tutorial);
    return host && host->IsRunning("First");
}

void Tutorial::End() {
    Tutorial* host = OptionalInstance(&SceneServices::tutorial);
    // With no script running, leaving a stage must not close an album that something else opened.
    if (!host || (!host->IsRunning("First") && !host->IsRunning("Bake"))) return;
    // The routines stop before the album closes. The other way round, closing would clear the flag
    // ShowAlbum waits on, and First could go on to its next step.
    host->StopAllRoutines();
    Release();
    if (UI_Tutorial* album = UI_Tutorial::instance(); album && album->isProcessing) album->Close();
    Taught();
}

void Tutorial::Taught() {
    if (UI_Game* ui = UI_Game::instance(); ui && Togglable::IsVisible("UI_Game")) ui->ShowExitButton(bool(Flags::First()));
}

void Tutorial::Forbid() {
    if (FryingPan* pan = FryingPan::instance()) {
        pan->ForbitMove(kVote, kAuthority);
        pan->ForbitBurn(kVote, kAuthority);
    }
}

void Tutorial::Release() {
    if (FryingPan* pan = FryingPan::instance()) {
        pan->CancelMove(kVote);
        pan->CancelBurn(kVote);
    }
}

void Tutorial::HoldFirstFood() {
    FoodController* spawner = FoodController::instance();
    if (!spawner || !spawner->currentFoods || spawner->currentFoods->empty()) return;
    if (Food* food = spawner->currentFoods->front().get()) {
        // The speeds are zeroed once, not held at zero, so the scripts call Forbid first to keep
        // the pan from moving.
        food->velocity = glm::vec3(0);
        food->relativePanVelocity = glm::vec3(0);
        food->angularVelocity = glm::vec3(0);
    }
}

// The id is taken by value so that the coroutine keeps its own copy while it is suspended.
engine::Routine Tutorial::ShowAlbum(std::string id) {
    UI_Tutorial* album = UI_Tutorial::instance();
    if (!album) co_return;
    // Shared with the album's close action, which may outlive this routine.
    auto open = std::make_shared<bool>(true);
    album->Enter(id, [open] { *open = false; });
    while (*open) co_await engine::NextFrame();
}

engine::Routine Tutorial::First() {
    co_await engine::NextFrame();
    if (UI_StageSelect* select = UI_StageSelect::instance()) select->Hide();
    Forbid();
    co_await ShowAlbum("First");

    Stage* egg = nullptr;
    if (Lib* lib = Lib::instance()) egg = lib->stage().GetByID("egg").get();
    // The stage starts with the votes of Forbid still cast: the pan stays locked for the next
    // second and until the album "Move" has closed.
    if (Game* game = Game::instance(); game && egg) game->StartGame(egg);
    co_await engine::Seconds(1);
    co_await ShowAlbum("Move");
    Release();

    // The first counted flip: hold everything still and explain it.
    for (;;) {
        // The game is looked up again every frame because it may go away during the wait; without
        // one the loop ends instead of waiting forever.
        Game* game = Game::instance();
        if (!game || game->flipCount != 0) break;
        co_await engine::NextFrame();
    }
    Forbid();
    HoldFirstFood();
    co_await engine::Seconds(0.5);
    co_await ShowAlbum("Flip");
    Release();

    // A food with all its flips: the dish is on its way.
    for (;;) {
        Game* game = Game::instance();
        if (!game || game->count_flipDone != 0) break;
        co_await engine::NextFrame();
    }
    Forbid();
    HoldFirstFood();
    co_await engine::Seconds(0.5);
    co_await ShowAlbum("Dish");
    Release();
    Taught();
}

// IsTeaching looks for "First" alone, so it stays false while this script runs, though End stops
// this one too.
engine::Routine Tutorial::Bake() {
    Forbid();
    co_await engine::Seconds(0.5);
    co_await ShowAlbum("Bake");
    Release();
}
