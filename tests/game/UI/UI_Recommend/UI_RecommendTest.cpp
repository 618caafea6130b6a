// The recommendation: "open" opens the maker's store page, "exit" closes and runs the action.
#include "game/UI/UI_Recommend/UI_Recommend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "support/game/PanelTestScene.h"

// Drives the panel from Enter to exit with the opener replaced by one that records addresses. The
// counter shows that the action given to Enter waits for the exit button: opening the store page
// leaves the panel up, and a press named "share", sent straight to the panel, does not run it
// either.
TEST(UI_Recommend, OpenShowsTheStorePageAndExitClosesWithItsAction) {
    panel_test::PanelScene scene;
    std::vector<std::string> opened;
    engine::UrlOpener::Override([&](const std::string& a) { return opened.push_back(a), true; });
    UI_Recommend* panel = UI_Recommend::Build(scene.canvas);
    scene.Ready();
    int exits = 0;
    panel->Enter([&] { ++exits; });
    scene.Wait(panel_test::kSettle);
    scene.Tap("UI_Recommend/open");
    scene.Wait(panel_test::kSettle);
    EXPECT_EQ(opened, std::vector<std::string>{"https://larkhollow.example/games/"});
    EXPECT_TRUE(Togglable::IsVisible("UI_Recommend"));
    panel->ButtonIsPressed("share");
    EXPECT_EQ(exits, 0);
    scene.Tap("UI_Recommend/exit");
    scene.Wait(0.4);
    EXPECT_FALSE(Togglable::IsVisible("UI_Recommend"));
    EXPECT_EQ(exits, 1);
}
