#pragma once
// The play controller: runs one attempt at a stage. StartGame lights the stove, starts the oil,
// has the spawner lay out the stage's foods, hands the pan to the player; the foods report
// their landings, and a landing on the pan with the other face up than at the last counted
// landing counts a flip (seasoning, sound, stars, the food's counter). When every food has its
// flips the dish slides in; when every food lies on the dish the attempt succeeds (result,
// record, result screen, back to the stage select); a food on the ground fails it, and the same
// stage starts again a second later. It also owns slow motion (time scale 0.2 while foods fly,
// when the player's switch is on). One in the scene.
//
// StartGame is the only way an attempt starts: the stage select, the tutorial, the failure
// routine, play scripts, scenarios, benchmarks and tests all go through it.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Food/FoodStatus.h"
#include "game/Scripts/ResultData.h"

class Food;
class Stove;
class Dish;
class Stage;

class Game : public engine::Component {
public:
    // The scene's play controller (found on first use); nullptr, with an error, when it has none.
    static Game* instance();

    Stage* currentStage = nullptr;  // the stage being played (or last played)
    Stage* lastStage = nullptr;     // the stage of the previous StartGame; a change resets slow mode
    bool fireOn = false;     // the stove's fire burns (heating, frying sound, solid browning)
    engine::Ref<Stove> stove;
    engine::Ref<Dish> dish;
    bool isInGame = false;   // an attempt runs and landings count
    bool failing = false;    // the failure routine runs
    std::string failReason;  // what ended the attempt, for the log ("Egg fell to the ground")
    // One record per food of the attempt, in spawn order.
    std::vector<FoodStatus> currentFoodStatus;
    int flipCount = 0;       // landings with a changed face, finished foods included
    int count_flipDone = 0;  // foods with all their flips
    int count_onDish = 0;    // foods landed on the dish
    float directFireTime = 0;  // seconds of open flame, summed over foods
    int totalStars = 0;        // stars over all stages (CalculateTotalStars)
    bool isSlowModeEnabled = false;  // the player's slow-motion switch
    // The result of the last successful attempt.
    ResultData resultData;

    // Someone watching the foods' reports (the scenario runner prints them): the event name
    // ("LaunchInAir", "LandedOnPan", "LandedOnDish", "LandedOnGround", "Fail", "Flip") and the
    // food. Called before the report is acted on; "Flip" after the flip was counted.
    std::function<void(std::string_view event, Food& food)> observer;

    // --- flow ---
    // At start-up: not in play, then Reset().
    void Enter();
    // The pan back to its start, the dish hidden, the oil reset, slow motion off.
    void Reset();
    // Starts an attempt at `stage` (see the file comment).
    void StartGame(Stage* stage);
    // Leaves play: fire out, pan vote withdrawn, the in-game display closed, pan, oil and dish
    // back, music stopped, slow motion off. A running success or failure routine goes on, and
    // the foods stay.
    void Exit();
    // Exit(), then the stage select at its current page.
    void ReturnToStageSelect();
    // Ends the attempt in failure (ignored while failing): stops every routine of the play
    // controller, the success routine included, and runs CR_Fail.
    void Fail();
    // Destroys every food of the records and forgets them.
    void ClearFoods();
    // totalStars = the stars of every stage's best score, over the stage library.
    void CalculateTotalStars();

    // The record of `food`, or nullptr when it is not part of the attempt.
    FoodStatus* StatusOf(const Food* food);
    // The food's place in the attempt (spawn order), or -1.
    int IndexOf(const Food* food) const;
    // Starts a record {food, face up, no flips} for a food placed by hand.
    void AddFood(Food* food);

    // --- reports from the foods ---
    void LaunchInAir(Food* food);
    void LandedOnPan(Food* food);
    void LandedOnDish(Food* food);
    void LandedOnGround(Food* food);
    // Adds this frame's dt to directFireTime while an attempt runs.
    void AddDirectFire();
    // A food reports its own failure (it fell below the world): tells the observer, then Fail().
    void FailBy(Food* food);

    // --- slow motion (time scale 0.2 while foods fly, when the switch is on) ---
    void SetSlowMode(bool b);
    void EnterSlow();
    void ExitSlow();
    void CheckAndExitSlow();

    // The result of the foods as they lie now (shares, centring, faces, open flame, scores).
    ResultData MeasureResult() const;

private:
    void Notify(std::string_view event, Food* food);
    void SetTimeScale(float value);
    void SaveRecord();
    engine::Routine CR_StartGame();
    engine::Routine CR_Fail();
    engine::Routine Success();
};
