// The play controller shows nothing itself: the main scene connects what it tells (the attempt
// started, flips left, the endings, the banner, the result, the stage select, slow motion) to
// the panels, and the sticky-food hint to the dialogue. A scene that leaves a panel out gets the
// required ones told missing, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "game/Flags/Flags.h"
#include "game/Food/Food.h"
#include "game/Game/Game.h"
#include "support/game/MainSceneWorld.h"
#include "game/Game/StickyHint.h"
#include "game/Scripts/ResultData.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/Scripts/Scene/PlayDisplay.h"
#include "game/UI/UI_Dialogue/UI_Dialogue.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

// Checks only that the callbacks are set, without calling them. An empty one converts to false, so
// a single unconnected part fails the whole condition.
TEST(PlayDisplay, TheMainSceneConnectsEveryPartOfTheDisplayAndTheHint) {
    MainSceneWorld main;
    ASSERT_NE(main.game, nullptr);
    const Game::Display& d = main.game->display;
    EXPECT_TRUE(d.attemptStarted && d.flipsLeft && d.playLeft && d.failed && d.succeeded && d.banner &&
                d.showResult && d.resultShowing && d.stageSelect && d.slowMotion);
    StickyHint* hint = engine::FindObjectOfType<StickyHint>(true);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->game.get(), main.game);
    EXPECT_TRUE(hint->tell);
}

// The launch helper sets only the flag First, so "Stuck" starts unset and its change can be put
// down to the hint.
TEST(PlayDisplay, AStuckFoodIsHintedThroughTheDialogue) {
    MainSceneWorld main;
    ASSERT_FALSE(Flags::GetFlag("Stuck"));
    auto stage = main.MakeStage({{"Bacon", 1}});
    main.game->StartGame(stage.get());
    ASSERT_TRUE(main.WaitForFoods());
    Food* bacon = main.Foods().front();
    // Makes the bacon stick sooner, so that it does so within the limit of 240 frames, four
    // seconds at 60 a second.
    bacon->stickSpeed = 2;
    for (int i = 0; i < 240 && !bacon->isStuckToPan(); ++i) main.world.Frames(1);
    ASSERT_TRUE(bacon->isStuckToPan());
    // The food may have stuck after the hint had its turn in that frame, so one more is run for
    // the hint to notice it.
    main.world.Frames(1);
    EXPECT_TRUE(Flags::GetFlag("Stuck"));
    UI_Dialogue* dialogue = engine::FindObjectOfType<UI_Dialogue>(true);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->isProcessing) << "the hint is on the screen";
}

// Every panel handed over is null, yet each callback must still be callable. The scene is built
// directly, between BeginConstruction and EndConstruction, because the main scene would connect
// its own panels.
TEST(PlayDisplay, PanelsLeftOutAreSkippedAndTheRequiredOnesToldOnce) {
    testing_support::TestWorld world;
    world->objects.BeginConstruction();
    MainWorld::Options options;
    options.assetFolder = TOSSPAN_ASSET_DIR;
    const MainWorld::Handles scene = MainWorld::Build(options);
    world->objects.EndConstruction();
    world.Frames(1);
    ASSERT_NE(scene.game, nullptr);
    ConnectPlayDisplay(*scene.game, PlayPanels{});
    testing_support::LogCapture log;
    const Game::Display& d = scene.game->display;
    // The second round repeats every call, so a message given per call instead of once would
    // appear twice in the list below.
    for (int round = 0; round < 2; ++round) {
        d.attemptStarted();
        d.playLeft();
        d.failed();
        d.succeeded();
        d.slowMotion(true);
        d.slowMotion(false);
        d.banner("Done", glm::vec4(1));
        d.showResult(ResultData{}, false);
        // With no result panel to ask, the answer has to be false.
        EXPECT_FALSE(d.resultShowing());
        d.stageSelect();
    }
    std::vector<std::string> errors;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
    // The whole list is compared, so a missing, repeated or additional error fails, and so does a
    // different order. Lines of other levels were left out above and do not matter.
    EXPECT_EQ(errors, (std::vector<std::string>{"UI_Game not found.", "UI_Flip not found.", "UI_FancyMessage not found.",
                                                "UI_Result not found.", "UI_StageSelect not found."}));
}

}  // namespace
