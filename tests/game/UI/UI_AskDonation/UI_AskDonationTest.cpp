// The donation request: dismissed for good it stays away, in this run and after a relaunch;
// dismissed for now it comes back.
#include "game/UI/UI_AskDonation/UI_AskDonation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "game/Flags/Flags.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Lib/Lib.h"
#include "support/game/PanelTestScene.h"

namespace {

// The launch's part that matters here: the tree from the store, then the flags.
UI_AskDonation* Open(panel_test::PanelScene& scene) {
    Prefs::Initialize();
    Flags::LoadData();
    UI_AskDonation* panel = UI_AskDonation::Build(scene.canvas);
    scene.Ready();
    return panel;
}

TEST(UI_AskDonation, DontAskAgainKeepsItHiddenInThisRunAndAfterARelaunch) {
    panel_test::PanelScene scene;
    UI_AskDonation* panel = Open(scene);
    panel->Enter();
    scene.Wait(panel_test::kSettle);
    EXPECT_TRUE(Togglable::IsVisible("UI_AskDonation"));
    scene.Tap("UI_AskDonation/exit");
    scene.Wait(0.4);
    EXPECT_FALSE(Togglable::IsVisible("UI_AskDonation"));
    EXPECT_EQ(Flags::HideDonation().count(), 1);

    panel->Enter();
    scene.Wait(panel_test::kSettle);
    EXPECT_FALSE(Togglable::IsVisible("UI_AskDonation"));
    EXPECT_FALSE(panel->IsShowing());

    // The app quits (the tree is written and the store flushed), then starts again.
    Prefs::Write(true);
    Lib::SetInstance(nullptr);
    scene.world.Restart();
    scene.Open();
    panel = Open(scene);
    EXPECT_EQ(Flags::HideDonation().count(), 1);
    panel->Enter();
    scene.Wait(panel_test::kSettle);
    EXPECT_FALSE(Togglable::IsVisible("UI_AskDonation"));
}

TEST(UI_AskDonation, LaterHidesItForNowAndDonateOpensTheDonationPage) {
    panel_test::PanelScene scene;
    std::vector<std::string> opened;
    engine::UrlOpener::Override([&](const std::string& a) { return opened.push_back(a), true; });
    UI_AskDonation* panel = Open(scene);
    panel->Enter();
    scene.Wait(panel_test::kSettle);
    scene.Tap("UI_AskDonation/donate");
    scene.Wait(panel_test::kSettle);
    EXPECT_EQ(opened, std::vector<std::string>{"https://larkhollow.example/tosspan/donate"});
    EXPECT_TRUE(Togglable::IsVisible("UI_AskDonation"));
    scene.Tap("UI_AskDonation/later");
    scene.Wait(0.4);
    EXPECT_FALSE(Togglable::IsVisible("UI_AskDonation"));
    EXPECT_EQ(Flags::HideDonation().count(), 0);
    panel->Enter();
    scene.Wait(panel_test::kSettle);
    EXPECT_TRUE(Togglable::IsVisible("UI_AskDonation"));
    panel->Exit();  // a stage starts
    scene.Wait(panel_test::kSettle);
    EXPECT_FALSE(Togglable::IsVisible("UI_AskDonation"));
}

}  // namespace
