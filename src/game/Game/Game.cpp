#include "game/Game/Game.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Effect/Effect.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Food.h"
#include "game/GeneralAsset/SceneSingleton.h"
#include "game/Game/SoundGate.h"
#include "game/Scripts/Dish.h"
#include "game/Seasonings/Seasonings.h"

Game* Game::instance() { return FindSceneSingleton<Game>("Game"); }

FoodStatus* Game::StatusOf(const Food* food) {
    for (FoodStatus& s : currentFoodStatus)
        if (s.food.get() == food && food) return &s;
    return nullptr;
}

void Game::AddFood(Food* food) {
    if (!food || StatusOf(food)) return;
    currentFoodStatus.push_back(FoodStatus{food, true, 0});
}

void Game::ClearFoods() {
    for (FoodStatus& s : currentFoodStatus)
        if (Food* f = s.food.get()) engine::Destroy(&f->gameObject());
    currentFoodStatus.clear();
}

void Game::Notify(std::string_view event, Food* food) {
    if (observer && food) observer(event, *food);
}

void Game::LaunchInAir(Food* food) {
    Notify("LaunchInAir", food);
    if (isSlowModeEnabled) EnterSlow();
}

void Game::LandedOnPan(Food* food) {
    Notify("LandedOnPan", food);
    if (FryingPan* pan = FryingPan::instance()) pan->Bounce();
    if (!isInGame || !food) return;
    FoodStatus* s = StatusOf(food);
    if (s && food->faceUp != s->faceUp) {
        s->faceUp = food->faceUp;
        flipCount += 1;
        if (s->count_flip < food->flipNum) {
            size_t index = size_t(s->count_flip);
            if (index < food->seasoningIDs.size() && !food->seasoningIDs[index].empty())
                if (Seasonings* seasonings = Seasonings::s())
                    seasonings->Summon(food->seasoningIDs[index], food->transform().position());
            s->count_flip += 1;
            SoundGate::PlayPV("flip", 1, 1.5f);
            if (Effect* effect = Effect::instance()) effect->MakeStarsAt(food->transform().position());
            Notify("Flip", food);
            if (s->count_flip >= food->flipNum) {
                count_flipDone += 1;
                if (count_flipDone >= int(currentFoodStatus.size()))
                    if (Dish* d = dish.get()) d->Bring();
            }
        }
    }
    CheckAndExitSlow();
}

void Game::LandedOnDish(Food* food) {
    Notify("LandedOnDish", food);
    if (!isInGame || !food) return;
    SoundGate::PlayPV("flip", 1, 1.5f);
    if (Effect* effect = Effect::instance()) effect->MakeStarsAt(food->transform().position());
    count_onDish += 1;
    if (count_onDish >= int(currentFoodStatus.size())) StartSuccess();
    CheckAndExitSlow();
}

void Game::LandedOnGround(Food* food) {
    Notify("LandedOnGround", food);
    if (!isInGame) return;
    CheckAndExitSlow();
    Fail();
}

void Game::AddDirectFire() {
    if (isInGame) directFireTime += world().time.deltaTime;
}

void Game::FailBy(Food* food) {
    Notify("Fail", food);
    Fail();
}

void Game::Fail() {
    if (failing) return;
    StopAllRoutines();
    StartRoutine("CR_Fail", CR_Fail());
}

void Game::StartSuccess() { StartRoutine("Success", Success()); }

// The pan's side of a failed attempt: the pan goes out of view, its vote forbids moving for a
// second, the fire goes out and the dish is taken away. The stage flow restarts the attempt.
engine::Routine Game::CR_Fail() {
    isInGame = false;
    failing = true;
    FryingPan* pan = FryingPan::instance();
    if (pan) {
        pan->Hide();
        pan->ForbitMove("Game_Fail", 15);
    }
    ExitSlow();
    fireOn = false;
    if (Dish* d = dish.get()) d->PutAway();
    SoundGate::PlayRV("fail", 1);
    co_await engine::Seconds(1);
    if ((pan = FryingPan::instance())) pan->CancelMove("Game_Fail");
    failing = false;
}

// The pan's side of a successful attempt: it goes out of view and may not move until the
// result is shown.
engine::Routine Game::Success() {
    isInGame = false;
    if (FryingPan* pan = FryingPan::instance()) {
        pan->Hide();
        pan->ForbitMove("Game_Success", 15);
    }
    ExitSlow();
    StopRoutine("CR_StartGame");
    co_await engine::NextFrame();
}

void Game::SetSlowMode(bool b) {
    isSlowModeEnabled = b;
    if (!b) ExitSlow();
}

void Game::EnterSlow() {
    auto& time = world().time;
    if (isSlowModeEnabled && time.timeScale == 1.0f) time.timeScale = 0.2f;
}

void Game::ExitSlow() { world().time.timeScale = 1.0f; }

void Game::CheckAndExitSlow() {
    if (world().time.timeScale == 1.0f) return;
    for (const FoodStatus& s : currentFoodStatus)
        if (Food* f = s.food.get(); f && f->state == Food::State::InAir) return;
    ExitSlow();
}
