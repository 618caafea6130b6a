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
//
// It is the foods' referee (PlayReferee: fireOn, isInGame, stove, totalStars and the reports),
// gets its stove, dish and spawner when it is built, and shows nothing itself: what the screen
// should show of the attempt it tells through `display`, which the scene's builder connects to
// the panels (MainScene; a scene without panels leaves it empty).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Food/FoodStatus.h"
#include "game/Food/PlayReferee.h"
#include "game/Scripts/ResultData.h"

class Food;
class Dish;
class FoodController;
class Stage;

class Game : public PlayReferee {
public:
    // The scene's play controller (SceneServices::game); nullptr, with the error "Game not
    // found." (once), when it has none.
    static Game* instance();

    // What the attempt shows, each told where it happens (any may be empty).
    struct Display {
        std::function<void()> attemptStarted;  // StartGame: the in-game display and flip counters open
        std::function<void(Food& food, int flipsLeft)> flipsLeft;  // a food's flips still to do
        std::function<void()> playLeft;        // Exit: the in-game display and flip counters close
        std::function<void()> failed;          // the failure routine begins: the in-game display closes
        std::function<void()> succeeded;       // the success routine begins: flip counters, display close
        std::function<void(const std::string& text, const glm::vec4& color)> banner;  // failure, success
        std::function<void(const ResultData& result, bool newRecord)> showResult;
        std::function<bool()> resultShowing;   // the result screen is still busy
        std::function<void()> stageSelect;     // ReturnToStageSelect: the stage select at its page
        std::function<void(bool on)> slowMotion;  // the slow-motion look on or off
    };
    Display display;

    Stage* currentStage = nullptr;  // the stage being played (or last played)
    Stage* lastStage = nullptr;     // the stage of the previous StartGame; a change resets slow mode
    engine::Ref<Dish> dish;
    engine::Ref<FoodController> spawner;  // lays out the stage's foods
    bool failing = false;    // the failure routine runs
    std::string failReason;  // what ended the attempt, for the log ("Egg fell to the ground")
    // One record per food of the attempt, in spawn order.
    std::vector<FoodStatus> currentFoodStatus;
    int flipCount = 0;       // landings with a changed face, finished foods included
    int count_flipDone = 0;  // foods with all their flips
    int count_onDish = 0;    // foods landed on the dish
    float directFireTime = 0;  // seconds of open flame, summed over foods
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
    void Fail() override;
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
    void LaunchInAir(Food* food) override;
    void LandedOnPan(Food* food) override;
    void LandedOnDish(Food* food) override;
    void LandedOnGround(Food* food) override;
    // Adds this frame's dt to directFireTime while an attempt runs.
    void AddDirectFire() override;
    // A food reports its own failure (it fell below the world): tells the observer, then Fail().
    void FailBy(Food* food) override;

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
