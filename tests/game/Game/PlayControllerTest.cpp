// The play controller through the main scene: attempts start with StartGame and end in success
// or failure; flips, the dish, records, stars and slow motion.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"
#include "game/Food/Food.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralScripts/FocusManager.h"
#include "game/Flags/Flags.h"
#include "game/Lib/Lib.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/Scripts/Dish.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Scripts/Scene/Initializer.h"
#include "game/Scripts/Scene/MainScene.h"
#include "game/UI/UI_Result/UI_Result.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"
#include "game/Effect/SoundGate.h"
#include "support/game/MainSceneWorld.h"
#include "support/LogCapture.h"

namespace {

// Stands in for a flight's end: the face is stored on the food before the report, which reads it
// from there.
void LandWith(Game* game, Food* food, bool faceUp) {
    food->faceUp = faceUp;
    game->LandedOnPan(food);
}

// Every food of the attempt lands on the dish, as the dish's own landing reports it.
void ServeAll(MainSceneWorld& main) {
    // Foods() returns a list of its own, so the loop does not depend on the controller's status
    // list while the reports change the attempt. The last report is the one that ends it.
    for (Food* food : main.Foods()) main.game->LandedOnDish(food);
}

// The stage asks for 2 + 1 = 3 flips. Toast's second landing is the third change of face, yet the
// dish must stay away until the egg's second flip, so flipCount reaching 3 is not enough.
TEST(PlayController, TheDishComesAfterTheLastFoodFinishesItsFlips) {
    MainSceneWorld main;
    auto stage = main.MakeStage({{"Egg", 2}, {"Toast", 1}});
    main.game->StartGame(stage.get());
    ASSERT_TRUE(main.WaitForFoods());
    std::vector<Food*> foods = main.Foods();
    // The foods are indexed below in the order of the stage's entries: 0 is the egg, 1 the toast.
    ASSERT_EQ(foods.size(), 2u);
    EXPECT_EQ(foods[0]->flipNum, 2) << "the stage's flips override the kind's";
    Dish* dish = main.game->dish.get();
    LandWith(main.game, foods[0], false);  // egg 1 of 2
    LandWith(main.game, foods[1], false);  // toast done
    EXPECT_FALSE(dish->gameObject().activeSelf());
    LandWith(main.game, foods[1], true);  // a finished food: its face is recorded, nothing counted
    EXPECT_EQ(main.game->StatusOf(foods[1])->count_flip, 1);
    EXPECT_EQ(main.game->flipCount, 3);
    EXPECT_FALSE(dish->gameObject().activeSelf());
    LandWith(main.game, foods[0], true);  // egg 2 of 2: the third counted flip
    EXPECT_TRUE(dish->gameObject().activeSelf());
    EXPECT_EQ(main.game->count_flipDone, 2);
}

TEST(PlayController, AFailureRestartsTheSameStageASecondLaterWithItsPlayCountSaved) {
    MainSceneWorld main;
    auto stage = main.MakeStage({{"Egg"}}, "egg_test");
    main.game->StartGame(stage.get());
    ASSERT_TRUE(main.WaitForFoods());
    Food* egg = main.Foods()[0];
    // No flip has been done, so the dish would still be hidden. It is brought by hand, or the
    // check that a failure takes it away would pass without proving anything.
    main.game->dish->Bring();
    main.game->LandedOnGround(egg);
    EXPECT_TRUE(main.game->failing);
    EXPECT_FALSE(main.game->isInGame);
    EXPECT_FALSE(main.game->dish->gameObject().activeSelf()) << "the dish is taken away on failure";
    ASSERT_FALSE(SoundGate::History().empty());
    EXPECT_EQ(SoundGate::History().back().id, "fail");
    EXPECT_EQ(SoundGate::History().back().pitch, 1.0f) << "the failure sounds at its own pitch";
    EXPECT_EQ(stage->playCount, 1);
    // Starting from 0 means that a 1 can only have come from the store, and not from the stage
    // object checked above.
    int32_t saved = 0;
    Prefs::local().Child("Stage").Child("egg_test").LoadData("playCount", saved);
    EXPECT_EQ(saved, 1);
    // The two waits, 0.9 s and then 0.2 s, lie on either side of the one second after which the
    // stage restarts.
    main.world.Seconds(0.9);
    EXPECT_TRUE(main.game->failing) << "still within the second";
    main.world.Seconds(0.2);
    EXPECT_FALSE(main.game->failing);
    EXPECT_EQ(main.game->currentStage, stage.get());
    // The restart spawns its foods anew over some frames, so the attempt is running again only
    // after this wait; the old egg pointer is not used past this point.
    ASSERT_TRUE(main.WaitForFoods());
    EXPECT_TRUE(main.game->isInGame);
}

// Exit ends the attempt without a result. Both ways of reporting the lost egg are tried after it,
// and the play count of 0 shows that neither they nor the exit itself count as a play.
TEST(PlayController, ALandingOnTheGroundOutsideAnAttemptCountsNothing) {
    MainSceneWorld main;
    auto stage = main.MakeStage({{"Egg"}});
    main.game->StartGame(stage.get());
    ASSERT_TRUE(main.WaitForFoods());
    Food* egg = main.Foods()[0];
    main.game->Exit();
    main.game->LandedOnGround(egg);
    main.game->FailBy(egg);
    EXPECT_FALSE(main.game->failing);
    EXPECT_EQ(stage->playCount, 0);
}

TEST(PlayController, SuccessSavesTheRecordEvenWithoutANewBestAndFreesThePanAgain) {
    MainSceneWorld main;
    auto stage = main.MakeStage({{"Egg"}}, "served");
    // Set far above what an uncooked egg can score, so this attempt cannot be a new best and only
    // the play count has a reason to be saved.
    stage->bestScore = 1000;
    main.game->StartGame(stage.get());
    ASSERT_TRUE(main.WaitForFoods());
    main.game->dish->Bring();
    ServeAll(main);
    // The result opens some time after the last landing, so the success routine is given 2.6 s to
    // reach it.
    main.world.Seconds(2.6);
    UI_Result* result = UI_Result::instance();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isProcessing);
    EXPECT_EQ(stage->bestScore, 1000) << "a lower score never lowers the record";
    const auto& sounds = SoundGate::History();
    // The whole history is searched, since other sounds may have followed in the 2.6 s. The
    // failure test can look at the last entry because it does so right after the report.
    auto success = std::find_if(sounds.begin(), sounds.end(), [](const auto& s) { return s.id == "success"; });
    ASSERT_NE(success, sounds.end());
    EXPECT_EQ(success->pitch, 1.0f) << "the success sounds at its own pitch";
    int32_t saved = 0;
    Prefs::local().Child("Stage").Child("served").LoadData("playCount", saved);
    EXPECT_EQ(saved, 1) << "the play count is saved at the end of every attempt";
    result->ButtonIsPressed("exit");
    main.world.Seconds(0.5);  // the result fades out; back on the stage select
    EXPECT_FALSE(main.game->isInGame);

    // The next attempt (as the stage select starts one, hiding itself): the pan follows a drag
    // again.
    main.game->StartGame(stage.get());
    // StartGame is called directly here, past the stage select, so the panel has to be closed by
    // hand as it would close itself.
    UI_StageSelect::instance()->Exit();
    ASSERT_TRUE(main.WaitForFoods());
    main.world.Seconds(0.5);
    // Measured only after the half second above, so that movement at the start of the attempt is
    // not taken for the drag.
    const float x = main.pan->transform().position().x;
    auto& input = engine::Input::Current();
    // The pointer is placed before the button goes down, so the press begins at x = 270 and the
    // drag is measured from there.
    input.SetMousePosition({270, 430});
    input.SetMouseButton(0, true);
    // Ten steps of 4 pixels, from 270 to 310, with a frame after each so that the pan sees a
    // moving pointer and not a single jump. The check below asks only for a clear move to the
    // right, not an exact distance.
    for (int i = 1; i <= 10; ++i) {
        input.SetMousePosition({270.0f + 4.0f * float(i), 430});
        main.world.Frames(1);
    }
    input.SetMouseButton(0, false);
    main.world.Frames(1);
    EXPECT_GT(main.pan->transform().position().x, x + 0.1f);
}

// The counterpart of the lower score above: the record must equal the total shown in the result,
// even when that total is negative.
TEST(PlayController, ANewBestScoreIsKept) {
    MainSceneWorld main;
    auto stage = main.MakeStage({{"Egg"}}, "best");
    stage->bestScore = -1000;  // a raw egg off the dish's centre scores below zero
    main.game->StartGame(stage.get());
    ASSERT_TRUE(main.WaitForFoods());
    main.game->dish->Bring();
    ServeAll(main);
    main.world.Seconds(2.6);
    EXPECT_EQ(stage->bestScore, main.game->resultData.score_total);
    EXPECT_EQ(stage->playCount, 1);
}

// The switch and the slowdown are separate: a launch slows time only while the switch is on, and a
// landing restores time but leaves the switch on. StartGame then compares the new stage with the
// current one to decide whether the switch survives.
TEST(PlayController, SlowMotionWhileFoodsFlyAndTheSwitchResetByAnotherStage) {
    MainSceneWorld main;
    auto a = main.MakeStage({{"Egg"}}, "a");
    auto b = main.MakeStage({{"Egg"}}, "b");
    main.game->StartGame(a.get());
    ASSERT_TRUE(main.WaitForFoods());
    main.game->SetSlowMode(true);
    Food* egg = main.Foods()[0];
    egg->state = Food::State::InAir;
    main.game->LaunchInAir(egg);
    EXPECT_FLOAT_EQ(main.world->time.timeScale, 0.2f);
    egg->state = Food::State::OnPan;
    // The egg lands with the face it started with, so no flip is counted; the landing alone ends
    // the slowdown.
    LandWith(main.game, egg, true);
    EXPECT_FLOAT_EQ(main.world->time.timeScale, 1.0f);
    main.game->StartGame(a.get());
    EXPECT_TRUE(main.game->isSlowModeEnabled) << "replaying the same stage keeps the switch";
    main.game->StartGame(b.get());
    EXPECT_FALSE(main.game->isSlowModeEnabled) << "another stage turns it off";
}

// The restart waits one second of game time, which at a time scale of 0.2 would last 1 / 0.2 = 5
// real seconds. The failure must therefore restore full speed and keep it, whatever is launched
// meanwhile.
TEST(PlayController, AFailureEndsSlowMotionForItsWholeRoutine) {
    MainSceneWorld main;
    auto stage = main.MakeStage({{"Egg"}, {"Toast"}});
    main.game->StartGame(stage.get());
    ASSERT_TRUE(main.WaitForFoods());
    main.game->SetSlowMode(true);
    std::vector<Food*> foods = main.Foods();
    ASSERT_EQ(foods.size(), 2u);
    foods[0]->state = Food::State::InAir;
    main.game->LaunchInAir(foods[0]);
    ASSERT_FLOAT_EQ(main.world->time.timeScale, 0.2f);
    // The egg drops to the ground while the toast lies on the pan; hiding the pan launches the
    // toast.
    foods[0]->state = Food::State::OnGround;
    main.game->LandedOnGround(foods[0]);
    foods[1]->state = Food::State::InAir;
    // This launch comes with the switch on and a food in the air, which would normally slow time;
    // only the running failure prevents it.
    main.game->LaunchInAir(foods[1]);
    main.world.Frames(1);
    EXPECT_FLOAT_EQ(main.world->time.timeScale, 1.0f) << "the failure's routine runs at full speed";
    main.world.Seconds(1.1);
    EXPECT_FALSE(main.game->failing) << "the stage restarts one second later, not five";
    EXPECT_TRUE(main.game->isSlowModeEnabled) << "the switch itself stays on for the same stage";
}

// No stage is started here: the sandbox hides the stage select and begins an attempt of its own,
// so waiting for the foods is enough.
TEST(PlayController, TheSandboxTakesOverTheMainSceneAfterItsSetUp) {
    MainSceneWorld main(1, true);
    main.world.Frames(2);
    EXPECT_FALSE(Togglable::IsVisible("UI_StageSelect"));
    ASSERT_TRUE(main.WaitForFoods());
    EXPECT_EQ(main.game->currentStage->name, "sandbox");
}

// By these rows a fully cooked food gives 100, a fully raw one takes 50, the centre adds 50 and a
// food facing up adds 5. Open flame then multiplies the sum by 1 plus 0.02 per second: 150 x 1.2 =
// 180 after ten seconds. The fire score is that percentage, 20, and not the 30 points gained.
TEST(ResultScores, TheTableOfTheScores) {
    struct Case {
        float cooked, burned, raw;
        bool center;
        int facingUp;
        float directFire;
        int total, fireScore;
    };
    const Case cases[] = {
        {1, 0, 0, true, 0, 0, 150, 0},     // all cooked and centred
        {1, 0, 0, true, 0, 10, 180, 20},   // ten seconds of open flame: 1.2 times
        {0.5f, 0, 0.5f, false, 0, 0, 25, 0},  // half raw: 50 - 25
        {1, 0, 0, false, 1, 0, 105, 0},
        {1, 0, 0, true, 0, 2.5f, 158, 5},  // 1.05 x 150 is 157.5 exactly: the half goes to the even 158
    };
    for (const Case& c : cases) {
        ResultData r;
        r.cooked = c.cooked;
        r.burned = c.burned;
        r.raw = c.raw;
        r.center = c.center;
        r.facingUp = c.facingUp;
        r.directFire = c.directFire;
        r.CalculateScores();
        EXPECT_EQ(r.score_total, c.total) << c.cooked << " " << c.directFire;
        EXPECT_EQ(r.score_directFire, c.fireScore);
    }
    // The same half-raw dish as in the table, now by its parts: the cooked half gives 50 and the
    // raw half takes 25, which together make the 25 expected there.
    ResultData half;
    half.cooked = 0.5f;
    half.raw = 0.5f;
    half.center = false;
    half.CalculateScores();
    EXPECT_EQ(half.score_cooked, 50);
    EXPECT_EQ(half.score_raw, -25);
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. Rounding halves up
    // would give 3 for the first.
    EXPECT_EQ(CNS::Nearest(2.5), 2);
    EXPECT_EQ(CNS::Nearest(3.5), 4);
}

TEST(ResultScores, StarsAtTheirBoundaries) {
    const std::pair<float, int> cases[] = {{49.9f, 0}, {50, 1}, {99.9f, 1}, {100, 2}, {149.9f, 2}, {150, 3}, {1000, 3}, {-5, 0}};
    for (auto [score, stars] : cases) EXPECT_EQ(CNS::Score2Stars(score), stars) << score;
}

// Best scores of 160 and 120 are worth 3 and 2 stars, 5 in all. The sum is refreshed by
// CalculateTotalStars, so it has to run after the scores are written and before the locks are
// asked.
TEST(PlayController, TotalStarsUnlockStages) {
    MainSceneWorld main;
    auto& list = Lib::instance()->stage().GetList();
    ASSERT_GE(list.size(), 3u);
    list[0]->bestScore = 160;
    list[1]->bestScore = 120;
    main.game->CalculateTotalStars();
    EXPECT_EQ(main.game->totalStars, 5);
    Stage five, six, forced;
    five.requiredStars = 5;
    six.requiredStars = 6;
    forced.requiredStars = 6;
    forced.forceUnlock = true;
    // Having exactly the required number is enough; one star short keeps a stage locked unless it
    // is forced open.
    EXPECT_TRUE(five.IsUnlocked());
    EXPECT_FALSE(six.IsUnlocked());
    EXPECT_TRUE(forced.IsUnlocked());
}

// Built without MainSceneWorld, whose constructor marks an earlier launch and runs the set-up to
// its end. Here the set-up must be watched frame by frame, as a first launch, with the log
// captured from before the scene loads.
TEST(StartUp, CountsItsStepsAndAllowsSavingOnlyAtTheEnd) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    MainScene::Options options;
    options.assetFolder = TOSSPAN_ASSET_DIR;
    MainScene::Register(world->scenes, options);
    world->scenes.LoadScene(MainScene::kName);
    bool sawSavingBeforeTheEnd = false;
    Initializer* init = nullptr;
    for (int i = 0; i < 60; ++i) {
        world.Frames(1);
        if (!init) init = engine::FindObjectOfType<Initializer>(true);
        // The focus manager may not exist yet in the early frames, hence the null check. Saving
        // allowed in the very frame that finishes the set-up is accepted, since done is already
        // true then.
        if (init && !init->done && FocusManager::instance() && FocusManager::instance()->allowSave)
            sawSavingBeforeTheEnd = true;
        if (init && init->done) break;
    }
    ASSERT_TRUE(init && init->done);
    EXPECT_FALSE(sawSavingBeforeTheEnd);
    EXPECT_TRUE(FocusManager::instance()->allowSave);
    EXPECT_TRUE(log.Contains("Loading Count :10")) << log.Dump();
    EXPECT_EQ(Flags::First().count(), 1) << "the first launch";
}

}  // namespace
