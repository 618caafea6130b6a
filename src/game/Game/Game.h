#pragma once
// The play controller, as far as the cooking simulation meets it: whether the fire burns and an
// attempt runs, the stove and the dish of the scene, the record of every food of the attempt,
// and the reports the foods make as they fly and land. A landing on the pan with the other face
// up than at the last counted landing counts a flip (seasoning, sound, stars); when every food
// has its flips the dish is brought; when every food lies on the dish the attempt succeeds; a
// food on the ground fails it. One in the scene.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/Food/FoodStatus.h"

class Food;
class Stove;
class Dish;

class Game : public engine::Component {
public:
    // Found in the scene on first use (made when the scene has none).
    static Game* instance();

    bool fireOn = false;     // the stove's fire burns (heating, frying sound, solid browning)
    engine::Ref<Stove> stove;
    engine::Ref<Dish> dish;
    bool isInGame = false;   // an attempt runs and landings count
    bool failing = false;    // the failure routine runs
    // One record per food of the attempt, in spawn order.
    std::vector<FoodStatus> currentFoodStatus;
    int flipCount = 0;       // landings with a changed face, finished foods included
    int count_flipDone = 0;  // foods with all their flips
    int count_onDish = 0;    // foods landed on the dish
    float directFireTime = 0;  // seconds of open flame, summed over foods
    bool isSlowModeEnabled = false;  // the player's slow-motion switch

    // Someone watching the foods' reports (the headless runner prints them): the event name
    // ("LaunchInAir", "LandedOnPan", "LandedOnDish", "LandedOnGround", "Fail", "Flip") and the
    // food. Called before the report is acted on; "Flip" after the flip was counted.
    std::function<void(std::string_view event, Food& food)> observer;

    // The record of `food`, or nullptr when it is not part of the attempt.
    FoodStatus* StatusOf(const Food* food);
    // Starts a record {food, face up, no flips} (the attempt's start does this per spawned food).
    void AddFood(Food* food);
    // Destroys every food of the records and forgets them.
    void ClearFoods();

    // --- reports from the foods ---
    void LaunchInAir(Food* food);
    void LandedOnPan(Food* food);
    void LandedOnDish(Food* food);
    void LandedOnGround(Food* food);
    // Adds this frame's dt to directFireTime while an attempt runs.
    void AddDirectFire();
    // Ends the attempt in failure (ignored while failing): stops every routine of the play
    // controller and runs CR_Fail.
    void Fail();
    // A food reports its own failure: tells the observer, then Fail().
    void FailBy(Food* food);

    // --- slow motion (time scale 0.2 while foods fly, when the switch is on) ---
    void SetSlowMode(bool b);
    void EnterSlow();
    void ExitSlow();
    void CheckAndExitSlow();

private:
    void Notify(std::string_view event, Food* food);
    void StartSuccess();
    engine::Routine CR_Fail();
    engine::Routine Success();
};
