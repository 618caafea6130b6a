// The close-up view: the camera swap and the banner last exactly while it is open, the dish's
// looks cycle, and closing it brings the result screen back as it was.
#include "game/UI/UI_Zoom/UI_Zoom.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/ads/BannerView.h"
#include "engine/render/Camera.h"
#include "game/AdMob/AdMob.h"
#include "game/AdMob/BannerViewController.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Scripts/Dish.h"
#include "game/Services/SceneServices.h"
#include "support/game/PanelTestScene.h"
#include "game/UI/UI_Result/UI_Result.h"
#include "game/UI/UI_Result/UI_Result_Bar.h"
#include "game/UI/UI_Result/UI_Stars.h"
#include "support/LogCapture.h"

namespace {

// The banner as the advertising service holds it, telling whether it is shown.
class RecordingBanner : public engine::BannerView {
public:
    // Holds a reference to the fixture's list, so the tests can still read the calls after the
    // banner itself has been handed to the controller. Show adds true and Hide adds false, which
    // records the order as well as the number of calls.
    explicit RecordingBanner(std::vector<bool>& shown) : shown(shown) {}
    void LoadAd(const engine::AdRequest&) override {}
    void Show() override { shown.push_back(true); }
    void Hide() override { shown.push_back(false); }
    void Destroy() override {}
    float GetHeightInPixels() const override { return 50; }
    float GetWidthInPixels() const override { return 540; }
    engine::ResponseInfo GetResponseInfo() const override { return {}; }

private:
    std::vector<bool>& shown;
};

class ZoomTest : public ::testing::Test {
protected:
    // Both cameras carry the "MainCamera" tag, so the tag alone cannot tell them apart; which one
    // is active decides what Camera::main() returns. The zoom camera's object therefore starts
    // inactive.
    ZoomTest() {
        engine::GameObject* player = engine::GameObject::Create("PlayerCamera");
        player->tag = "MainCamera";
        playerCamera = player->AddComponent<engine::Camera>();
        engine::GameObject* zoomObject = engine::GameObject::Create("ZoomCamera");
        zoomObject->tag = "MainCamera";
        zoomCamera = zoomObject->AddComponent<engine::Camera>();
        zoomObject->SetActive(false);

        engine::GameObject* dishObject = engine::GameObject::Create("Dish");
        dish = dishObject->AddComponent<Dish>();
        SceneServices::Current().dish = dish;
        for (const char* name : {"Plate", "Bowl", "Board"}) {
            engine::GameObject* look = engine::GameObject::Create(name);
            look->transform().SetParent(&dishObject->transform());
            dish->dishModels.push_back(look);
        }
        // Sets a consistent start: only "Plate" is active and currentDish points to it. The first
        // step of the cycle therefore leads to "Bowl".
        dish->dishModels[0]->SetActive(true);
        dish->dishModels[1]->SetActive(false);
        dish->dishModels[2]->SetActive(false);
        dish->currentDish = dish->dishModels[0];

        result = UI_Result::Build(scene.canvas);
        zoom = UI_Zoom::Build(scene.canvas);
        zoom->zoomCamera = zoomCamera;
        AdMob::Build();
        // The tests compare the whole list of calls, for example {false} after opening, so nothing
        // in the rest of the setup may show or hide this banner.
        BannerViewController::instance()->bannerView = std::make_shared<RecordingBanner>(banner);
        scene.Ready();
    }
    std::string ShownLook() const {
        std::string shown;
        // Joins the names of all active looks, so a fault shows in the text: two looks left on
        // would read "PlateBowl", and none would give an empty string.
        for (auto& look : dish->dishModels)
            if (look->activeSelf()) shown += look->name;
        return shown;
    }

    panel_test::PanelScene scene;
    engine::Camera* playerCamera = nullptr;
    engine::Camera* zoomCamera = nullptr;
    Dish* dish = nullptr;
    UI_Result* result = nullptr;
    UI_Zoom* zoom = nullptr;
    std::vector<bool> banner;
};

// The three shares add up to 1 (0.9 + 0.05 + 0.05). The scores are derived from them here, so a
// caller that wants a special score must set it afterwards.
ResultData Finished() {
    ResultData r;
    r.cooked = 0.9f;
    r.burned = 0.05f;
    r.raw = 0.05f;
    r.CalculateScores();
    return r;
}

TEST_F(ZoomTest, TheCloseUpSwapsTheCameraCyclesTheDishAndReturnsToTheRevealedResult) {
    result->Enter(Finished());
    // Long enough for the reveal to finish; the total stays empty until then, which the assertion
    // below relies on.
    scene.Wait(3);
    const std::string total = result->text_total->text();
    ASSERT_FALSE(total.empty());
    // Discards the sounds of the first reveal, so that the check at the end hears only what is
    // played from here on.
    scene.sounds->Take();

    scene.Tap("UI_Result/zoom");
    scene.Wait(panel_test::kSettle);
    EXPECT_FALSE(Togglable::IsVisible("UI_Result"));
    EXPECT_TRUE(result->isProcessing) << "the screen stays open behind the view";
    EXPECT_TRUE(Togglable::IsVisible("UI_Zoom"));
    EXPECT_FALSE(playerCamera->isActiveAndEnabled());
    EXPECT_TRUE(zoomCamera->isActiveAndEnabled());
    EXPECT_EQ(engine::Camera::main(), zoomCamera);
    EXPECT_EQ(banner, std::vector<bool>{false});

    std::vector<std::string> looks;
    // Three taps on three looks go once round: from "Plate" to "Bowl", "Board" and back to
    // "Plate", which covers the wrap at the end of the list.
    for (int i = 0; i < 3; ++i) {
        scene.Tap("UI_Zoom/dish");
        scene.Wait(panel_test::kSettle);
        looks.push_back(ShownLook());
    }
    EXPECT_EQ(looks, (std::vector<std::string>{"Bowl", "Board", "Plate"}));

    scene.Tap("UI_Zoom/exit");
    scene.Wait(0.5);
    EXPECT_FALSE(Togglable::IsVisible("UI_Zoom"));
    EXPECT_TRUE(playerCamera->isActiveAndEnabled());
    EXPECT_FALSE(zoomCamera->gameObject().activeSelf());
    EXPECT_EQ(engine::Camera::main(), playerCamera);
    EXPECT_EQ(banner, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Togglable::IsVisible("UI_Result"));
    EXPECT_EQ(result->text_total->text(), total) << "shown as it was";
    // A reveal run again would play "point", even if it ended with the same total on the screen.
    for (const std::string& s : scene.sounds->Take()) EXPECT_NE(s, "point") << "the reveal is not replayed";
    EXPECT_TRUE(result->isProcessing);
}

TEST_F(ZoomTest, AZoomInTheMiddleOfTheRevealHoldsItAndTheRowsComeBackFinished) {
    ResultData r = Finished();
    // Set after CalculateScores, so r.score_total keeps its earlier value; the last check compares
    // with that same field.
    r.score_burned = -40;  // still counting 0.1 s after its row came in
    result->Enter(r);
    scene.Wait(0.3);
    result->ButtonIsPressed("zoom");
    // As long as the wait at the end of the test, which is enough for the total to appear. An
    // empty total here therefore means that the reveal stood still, not that it was slow.
    scene.Wait(2);
    EXPECT_TRUE(result->text_total->text().empty()) << "the reveal waits while hidden";
    zoom->ButtonIsPressed("exit");
    // A single frame is too short to count on to -40, so the row must have been set to its final
    // score and bar length at once.
    scene.world.Frames(1, panel_test::kStep);
    EXPECT_EQ(result->bar_burned->text_score->text(), "-40");
    EXPECT_FLOAT_EQ(result->bar_burned->bar->anchorMax.x, 0.1f);
    scene.Wait(2);
    EXPECT_EQ(result->text_total->text(), std::to_string(r.score_total)) << "and then goes on";
}

TEST_F(ZoomTest, TheExitActionRunsOnceAndAViewWithoutItsCameraKeepsTheMainOne) {
    int exits = 0;
    // Without a camera the view still opens: it logs an error and hides the banner, but leaves the
    // player's camera on, so there is always a picture.
    zoom->zoomCamera.reset();
    testing_support::LogCapture log;
    zoom->Enter([&] { ++exits; });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no zoom camera"));
    EXPECT_TRUE(playerCamera->isActiveAndEnabled());
    zoom->Exit();
    // The second call finds the view already closed. It must neither run the action again nor show
    // the banner again, hence one exit and just {false, true}.
    zoom->Exit();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(playerCamera->isActiveAndEnabled());
    EXPECT_EQ(banner, (std::vector<bool>{false, true}));
}

TEST_F(ZoomTest, PartsCycleAndOtherIdsDoNothing) {
    // Unlike the looks, the parts all start hidden. The first press therefore shows part 0, and
    // the second hides it and shows part 1.
    for (const char* name : {"Herb", "Lemon"}) {
        engine::GameObject* part = engine::GameObject::Create(name);
        part->SetActive(false);
        dish->dishParts.push_back(part);
    }
    zoom->ButtonIsPressed("parts");
    EXPECT_TRUE(dish->dishParts[0]->activeSelf());
    zoom->ButtonIsPressed("parts");
    EXPECT_FALSE(dish->dishParts[0]->activeSelf());
    EXPECT_TRUE(dish->dishParts[1]->activeSelf());
    // An id the view does not know must leave both the shown part and the shown look as they were.
    zoom->ButtonIsPressed("spin");
    EXPECT_TRUE(dish->dishParts[1]->activeSelf());
    EXPECT_EQ(ShownLook(), "Plate");
}

}  // namespace
