// The tutorial's scripts in the main scene. "First" on a first launch: the stage select hidden a
// frame after it opens, the albums in turn, the pan held while they are open, the first food held
// still at the first flip, and the egg's attempt going on to its result after "Dish". "Bake",
// and starting one script stopping the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/Flags/Flags.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Food.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/Lib/Lib.h"
#include "game/SL/SL.h"
#include "game/Scripts/Dish.h"
#include "game/Scripts/Stage.h"
#include "game/Story/Tutorial.h"
#include "game/UI/Common/UI_Button.h"
#include "game/UI/UI_Game/UI_Game.h"
#include "game/UI/UI_Result/UI_Result.h"
#include "game/UI/UI_Tutorial/TutorialData.h"
#include "game/UI/UI_Tutorial/UI_Tutorial.h"
#include "support/game/MainSceneWorld.h"
#include "support/LogCapture.h"

namespace {

// The album open now, or "" when none is.
std::string OpenAlbum() {
    UI_Tutorial* album = UI_Tutorial::instance();
    return album && album->isProcessing && album->currentAlbum ? album->currentAlbum->name : "";
}

// Pages through the open album to its end, as a reader who waits for the guard.
void ReadAlbum(MainSceneWorld& main) {
    UI_Tutorial* album = UI_Tutorial::instance();
    main.world.Seconds(0.6);
    const size_t pages = album->currentAlbum->albumPictures.size();
    for (size_t i = 0; i < pages; ++i) {
        album->ButtonIsPressed("next");
        main.world.Frames(1);
    }
    ASSERT_FALSE(album->isProcessing);
}

// Frames until `album` is open (at most `seconds`).
bool WaitForAlbum(MainSceneWorld& main, const std::string& album, double seconds = 3) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        if (OpenAlbum() == album) return true;
        main.world.Frames(1);
    }
    return OpenAlbum() == album;
}

// A drag across the screen's middle while frames run: what a player does to the pan.
void Drag(MainSceneWorld& main, int frames) {
    auto& input = engine::Input::Current();
    input.SetMousePosition({200, 430});
    input.SetMouseButton(0, true);
    for (int i = 1; i <= frames; ++i) {
        input.SetMousePosition({200.0f + 6.0f * float(i), 430});
        main.world.Frames(1);
    }
    input.SetMouseButton(0, false);
    main.world.Frames(1);
}

TEST(Tutorial, TheFirstLaunchTeachesTheEggStageAndTheAttemptGoesOnToItsResult) {
    std::vector<std::string> captions;
    MainSceneWorld main(1, /*sandbox=*/false, /*firstLaunch=*/true);
    GameEvents::SetListener([&](const GameEvent& e) {
        const GameEvent::Value* panel = e.Find("panel");
        if (e.name == "Message" && panel && *panel == GameEvent::Value(std::string("UI_Tutorial")))
            captions.push_back(std::get<std::string>(*e.Find("text")));
    });
    EXPECT_EQ(Flags::First().count(), 1);

    // The set-up opened the stage select; a frame later the script hides it and opens "First".
    EXPECT_TRUE(Togglable::IsVisible("UI_StageSelect"));
    EXPECT_EQ(OpenAlbum(), "");
    main.world.Frames(1);
    EXPECT_FALSE(Togglable::IsVisible("UI_StageSelect"));
    EXPECT_EQ(OpenAlbum(), "First");
    EXPECT_FALSE(main.pan->allowMove.GetValue());
    EXPECT_FALSE(main.pan->allowBurn.GetValue());
    EXPECT_FALSE(main.game->isInGame);
    ReadAlbum(main);

    // The egg, then a second later "Move"; closing it hands the pan over.
    EXPECT_TRUE(main.game->isInGame);
    ASSERT_NE(main.game->currentStage, nullptr);
    EXPECT_EQ(main.game->currentStage->name, "egg");
    main.world.Seconds(0.9);
    EXPECT_EQ(OpenAlbum(), "");
    ASSERT_TRUE(WaitForAlbum(main, "Move", 0.2));
    EXPECT_FALSE(main.pan->allowMove.GetValue()) << "the tutorial's vote outranks the game's";
    ReadAlbum(main);
    EXPECT_TRUE(main.pan->allowMove.GetValue());
    EXPECT_TRUE(main.pan->allowBurn.GetValue());
    UI_Game* display = UI_Game::instance();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->btn_exit->gameObject().activeSelf()) << "no way out while the tutorial coaches";

    // The first counted flip, the egg sliding: held where it is, the pan forbidden.
    std::vector<Food*> foods = main.Foods();
    ASSERT_EQ(foods.size(), 1u);
    Food* egg = foods[0];
    egg->faceUp = false;
    main.game->LandedOnPan(egg);
    egg->velocity = {2, 0, 0};
    egg->relativePanVelocity = {2, 0, 0};
    egg->angularVelocity = {0, 5, 0};
    main.world.Frames(2);
    EXPECT_FALSE(main.pan->allowMove.GetValue());
    EXPECT_FALSE(main.pan->allowBurn.GetValue());
    EXPECT_EQ(egg->velocity, glm::vec3(0));
    EXPECT_EQ(egg->relativePanVelocity, glm::vec3(0));
    EXPECT_EQ(egg->angularVelocity, glm::vec3(0));
    EXPECT_EQ(OpenAlbum(), "") << "half a second before the album";
    ASSERT_TRUE(WaitForAlbum(main, "Flip", 0.6));

    // While "Flip" is open a drag moves nothing and the egg lies still.
    const glm::vec3 panAt = main.pan->transform().position();
    const glm::vec3 eggAt = egg->transform().position();
    Drag(main, 20);
    main.world.Seconds(0.3);
    EXPECT_EQ(main.pan->transform().position(), panAt);
    EXPECT_LT(glm::length(egg->transform().position() - eggAt), 1e-4f);
    EXPECT_EQ(main.pan->velocity, glm::vec3(0));
    ReadAlbum(main);

    // The egg has all its flips (one): held again, then "Dish".
    EXPECT_FALSE(main.pan->allowMove.GetValue());
    ASSERT_TRUE(WaitForAlbum(main, "Dish", 0.6));
    EXPECT_TRUE(main.game->dish->gameObject().activeSelf()) << "the dish came with the flip";
    ReadAlbum(main);
    EXPECT_TRUE(main.pan->allowMove.GetValue());
    EXPECT_TRUE(main.game->isInGame) << "the stage goes on as a normal attempt";
    EXPECT_FALSE(Tutorial::instance()->IsRunning("First"));
    EXPECT_TRUE(display->btn_exit->gameObject().activeSelf()) << "the tutorial over, the exit button shows";

    // Served: the result screen, like any other attempt.
    main.world.Seconds(1.0);
    main.game->LandedOnDish(egg);
    main.world.Seconds(2.6);
    UI_Result* result = UI_Result::instance();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isProcessing);
    EXPECT_EQ(main.game->currentStage->playCount, 1);

    std::vector<std::string> expected;
    for (const char* name : {"First", "Move", "Flip", "Dish"})
        for (const AlbumPicture& page : Lib::instance()->tutorialData().GetByID(name)->albumPictures)
            expected.push_back(SL::Get(page.SLID_subtitle));
    EXPECT_EQ(captions, expected) << "every caption told once, in order";
    GameEvents::SetListener({});
}

TEST(Tutorial, TheDishAlbumWaitsUntilAFoodHasAllItsFlips) {
    MainSceneWorld main(1, /*sandbox=*/false, /*firstLaunch=*/true);
    // An egg that needs two flips: its first flip is not yet all of them.
    for (Food* food : Lib::instance()->stage().GetByID("egg")->foods()) food->flipNum = 2;
    main.world.Frames(1);
    ReadAlbum(main);
    ASSERT_TRUE(WaitForAlbum(main, "Move", 1.2));
    ReadAlbum(main);
    ASSERT_EQ(main.Foods().size(), 1u);
    Food* egg = main.Foods()[0];
    ASSERT_EQ(egg->flipNum, 2);
    egg->faceUp = false;
    main.game->LandedOnPan(egg);
    ASSERT_TRUE(WaitForAlbum(main, "Flip", 0.6));
    ReadAlbum(main);
    main.world.Seconds(2);
    EXPECT_EQ(OpenAlbum(), "") << "one flip of two: the dish is not on its way";
    EXPECT_TRUE(main.pan->allowMove.GetValue());
    egg->faceUp = true;
    main.game->LandedOnPan(egg);
    EXPECT_TRUE(WaitForAlbum(main, "Dish", 0.6));
}

TEST(Tutorial, LeavingTheStageEndsTheScriptSoNoAlbumOpensLater) {
    MainSceneWorld main(1, /*sandbox=*/false, /*firstLaunch=*/true);
    main.world.Frames(1);
    ReadAlbum(main);
    ASSERT_TRUE(WaitForAlbum(main, "Move", 1.2));
    // The player leaves through the display (its button is hidden now, but leaving is leaving).
    UI_Game* display = UI_Game::instance();
    ASSERT_NE(display, nullptr);
    display->ButtonIsPressed("exit");
    main.world.Frames(1);
    EXPECT_FALSE(Tutorial::instance()->IsRunning("First"));
    EXPECT_EQ(OpenAlbum(), "");
    EXPECT_FALSE(Togglable::IsVisible("UI_Tutorial"));
    EXPECT_TRUE(Togglable::IsVisible("UI_StageSelect"));

    // Another attempt goes on free of the script: the pan is the player's, a flip opens nothing.
    auto stage = main.MakeStage({{"Egg"}});
    main.game->StartGame(stage.get());
    ASSERT_TRUE(main.WaitForFoods()) << "the tutorial's votes are gone";
    EXPECT_TRUE(main.pan->allowBurn.GetValue());
    EXPECT_TRUE(display->btn_exit->gameObject().activeSelf());
    Food* egg = main.Foods()[0];
    egg->faceUp = false;
    main.game->LandedOnPan(egg);
    main.world.Seconds(1.5);
    EXPECT_EQ(OpenAlbum(), "");
}

TEST(Tutorial, ALaterLaunchStartsNoTutorial) {
    MainSceneWorld main;
    main.world.Frames(5);
    EXPECT_EQ(OpenAlbum(), "");
    EXPECT_TRUE(Togglable::IsVisible("UI_StageSelect"));
    EXPECT_FALSE(Tutorial::instance()->IsRunning("First"));
}

TEST(Tutorial, BakeHoldsThePanForItsAlbumAndStartingAScriptStopsTheOther) {
    MainSceneWorld main;
    auto stage = main.MakeStage({{"Pancake"}});
    main.game->StartGame(stage.get());
    ASSERT_TRUE(main.WaitForFoods());

    ASSERT_TRUE(Tutorial::Enter("Bake"));
    EXPECT_FALSE(main.pan->allowMove.GetValue());
    EXPECT_FALSE(main.pan->allowBurn.GetValue());
    main.world.Seconds(0.45);
    EXPECT_EQ(OpenAlbum(), "");
    ASSERT_TRUE(WaitForAlbum(main, "Bake", 0.2));
    ReadAlbum(main);
    EXPECT_TRUE(main.pan->allowMove.GetValue());
    EXPECT_TRUE(main.pan->allowBurn.GetValue());

    Tutorial::Enter("Bake");
    Tutorial::Enter("First");
    Tutorial* host = Tutorial::instance();
    EXPECT_TRUE(host->IsRunning("First"));
    EXPECT_FALSE(host->IsRunning("Bake"));
    EXPECT_EQ(Tutorial::blocker(), UI_Blocker::instance()) << "found on Blocker_All";

    testing_support::LogCapture log;
    EXPECT_FALSE(Tutorial::Enter("Second"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Second"));
    EXPECT_FALSE(host->IsRunning("First")) << "every running script was stopped first";
}

}  // namespace
