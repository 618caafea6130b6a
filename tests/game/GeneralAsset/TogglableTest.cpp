/*
 * Drives a Togglable panel through showing and hiding in a small UI scene, frame by frame.
 * Visibility is decided by votes with authorities, and a change also affects the screen blocker,
 * the modal queue and the window sounds. The tests check that these stay in step with the fade,
 * above all when a transition is interrupted or overlaps another. Panels must be registered with
 * TogglableManager before they can be shown by name.
 */
#include "game/GeneralAsset/Panels/Togglable.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "support/TestWorld.h"
#include "support/game/UiTestScene.h"
#include "engine/core/World.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"
#include "support/LogCapture.h"

using namespace ui_test;

namespace {

// One canvas with a blocker and a panel named UI_Test. Registration is left to each test, so that
// flags can be set or more panels added beforehand.
class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        canvas = MakeCanvas();
        blocker = MakeBlocker(canvas);
        panel = MakePanel<UI_Togglable>("UI_Test", canvas);
        toggle = panel->gameObject().GetComponent<Togglable>();
        world.Frames(1, kStep);
    }
    void Register() { TogglableManager::instance()->Initialize(); }
    void Frames(int n) { world.Frames(n, kStep); }
    float alpha() { return toggle->canvasGroup().alpha; }
    // The content is the panel's first child; hiding switches that child off, not the panel
    // object.
    bool contentActive() { return toggle->transform().GetChild(0)->gameObject().activeSelf(); }
    // Not the same as IsBlocked: the image stays on for a short time after the last vote is gone.
    bool blockerImage() { return blocker->image->isEnabled(); }
    // The panel holds the modal queue with an entry under its own name.
    bool queueLocked() { return ModalThread::instance()->lockPriority.dict().Contains("UI_Test"); }

    testing_support::TestWorld world;
    SoundProbe quiet;  // SE is there, so Show and Hide make no noise in the log
    engine::GameObject* canvas;
    UI_Blocker* blocker;
    UI_Togglable* panel;
    Togglable* toggle;
};

TEST_F(PanelTest, RegistrationHidesPanelsWithADefaultVoteOrShowsThemFromStart) {
    auto* shown = MakePanel("UI_Shown", canvas);
    shown->showFromStart = true;
    Register();
    EXPECT_FALSE(toggle->isVisible);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(toggle->canvasGroup().blocksRaycasts);
    EXPECT_FALSE(contentActive());
    EXPECT_FALSE(Togglable::IsVisible("UI_Test"));
    EXPECT_TRUE(shown->isVisible);
    EXPECT_EQ(shown->canvasGroup().alpha, 1);
    EXPECT_TRUE(Togglable::IsVisible("UI_Shown"));
}

TEST_F(PanelTest, ShowWaitsTwoFramesFadesInAnEighthOfASecondAndHoldsTheBlockerAndQueue) {
    Register();
    SoundProbe& sounds = quiet;
    // Sound, visibility, blocker and queue lock all change within the call; only the fade waits
    // for frames.
    panel->Show();
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"OpenWindow"});
    EXPECT_TRUE(toggle->isVisible);
    EXPECT_TRUE(contentActive());
    EXPECT_TRUE(blocker->IsBlocked());
    EXPECT_TRUE(blockerImage());
    EXPECT_TRUE(queueLocked());

    Frames(1);  // the delay
    EXPECT_EQ(alpha(), 0);
    Frames(1);  // the fade's first frame
    EXPECT_EQ(alpha(), 0.125f);
    EXPECT_FALSE(toggle->canvasGroup().interactable);
    // Seven more steps of 0.125 bring alpha from 0.125 to 1, but the fade needs one further frame
    // to end.
    Frames(7);
    EXPECT_EQ(alpha(), 1);
    EXPECT_TRUE(blocker->IsBlocked());
    Frames(1);  // the fade ends: interactable, blocker lowered
    EXPECT_TRUE(toggle->canvasGroup().interactable);
    EXPECT_FALSE(blocker->IsBlocked());
    EXPECT_TRUE(blockerImage());  // still swallowing presses for 0.2 s
    // At 1/64 s a frame, twelve frames are 0.1875 s and the thirteenth passes 0.2 s.
    Frames(12);                   // 0.19 s
    EXPECT_TRUE(blockerImage());
    Frames(1);
    EXPECT_FALSE(blockerImage());
    EXPECT_TRUE(queueLocked());  // held for as long as the panel is visible

    panel->Hide();
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"CloseWindow"});
    EXPECT_TRUE(blocker->IsBlocked());
    int frames = 0;
    // The limit of 100 frames turns a hide that never ends into a failed check. The queue must
    // stay locked until the fade-out is over, or the next modal could open on top of it.
    while (toggle->IsTransitioning() && frames < 100) {
        EXPECT_TRUE(queueLocked());
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 8);
    EXPECT_FALSE(queueLocked());
    EXPECT_FALSE(contentActive());
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(toggle->canvasGroup().blocksRaycasts);
    EXPECT_FALSE(blocker->IsBlocked());
}

TEST_F(PanelTest, AHigherAuthorityHideWinsUntilCancelledAndForceShowDropsEveryVote) {
    Register();
    // Authority 5 outranks the panel's own Show. That vote is kept though, so cancelling X makes
    // the panel visible without another Show.
    Togglable::Hide("UI_Test", "X", 5);
    panel->Show();
    Frames(20);
    EXPECT_FALSE(toggle->isVisible);
    EXPECT_FALSE(Togglable::IsVisible("UI_Test"));
    Togglable::Cancel("UI_Test", "X");
    EXPECT_TRUE(toggle->isVisible);
    Frames(20);
    EXPECT_EQ(alpha(), 1);

    Togglable::Hide("UI_Test", "Tutorial", 9);
    Frames(20);
    EXPECT_FALSE(toggle->isVisible);
    Togglable::ForceShow("UI_Test");
    EXPECT_TRUE(toggle->isVisible);
    // With the votes gone the panel is visible, so neither the tutorial's hide nor any earlier
    // vote can bring it down again.
    EXPECT_EQ(toggle->hidePriority.entries().size(), 0u);
    EXPECT_TRUE(Togglable::IsVisible("UI_Test"));
}

// A repeated Show must not restart the fade, which would make an open panel flicker.
TEST_F(PanelTest, ShowOfAVisiblePanelStartsNothingButStillPlaysItsSound) {
    Register();
    SoundProbe& sounds = quiet;
    panel->Show();
    Frames(20);
    sounds.Take();
    panel->Show();
    EXPECT_FALSE(toggle->IsTransitioning());
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"OpenWindow"});
}

TEST_F(PanelTest, HidingMidFadeInJumpsBackNearlyOpaqueAndFadesOut) {
    Register();
    panel->Show();
    // One frame of delay and three fade steps: 3 * 0.125 = 0.375.
    Frames(4);  // alpha 0.375
    ASSERT_EQ(alpha(), 0.375f);
    panel->Hide();
    // The fade-out starts from 1 whatever the current alpha, and its first step is taken within
    // the call: 1 - 0.125 = 0.875.
    EXPECT_EQ(alpha(), 0.875f);
    Frames(8);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(contentActive());
    EXPECT_FALSE(blocker->IsBlocked());
    EXPECT_FALSE(queueLocked());
}

// Without a fade or delay there is no transition to guard, so the blocker never gets a vote, yet
// the queue lock is still released on hiding.
TEST_F(PanelTest, NoAnimationWithoutDelayShowsAndHidesWithinTheCallWithoutTheBlocker) {
    toggle->noAnimation = true;
    toggle->delayShowing = false;
    Register();
    panel->Show();
    EXPECT_EQ(alpha(), 1);
    EXPECT_TRUE(toggle->canvasGroup().interactable);
    EXPECT_FALSE(toggle->IsTransitioning());
    EXPECT_FALSE(blockerImage());
    EXPECT_TRUE(blocker->priority.dict().empty());
    panel->Hide();
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(contentActive());
    EXPECT_FALSE(queueLocked());
    EXPECT_FALSE(blockerImage());
}

// The two ways a transition used to be cut short with its blocker vote left behind.
TEST_F(PanelTest, AnInterruptedShowNeverLeavesTheBlockerRaised) {
    toggle->noAnimation = true;  // delayShowing stays: the show raises the blocker for a frame
    Register();
    panel->Show();
    EXPECT_TRUE(blocker->IsBlocked());
    panel->Hide();  // a noAnimation hide does not touch the blocker itself
    EXPECT_FALSE(blocker->IsBlocked());
    // Longer than the 0.2 s for which the image outlasts the last vote.
    world.Seconds(0.3, kStep);
    EXPECT_FALSE(blockerImage());

    toggle->noAnimation = false;
    panel->Show();
    // One delay frame and two fade steps, so the show is cut off halfway.
    Frames(3);
    EXPECT_TRUE(blocker->IsBlocked());
    toggle->SetInvisibleImmediate();
    EXPECT_FALSE(blocker->IsBlocked());
    EXPECT_FALSE(queueLocked());
    world.Seconds(0.3, kStep);
    EXPECT_FALSE(blockerImage());
}

// A show takes ten frames in all. The first panel ends at frame 10 and the second, started at
// frame 5, at frame 15; each has its own vote, so the first one's end must not lower the blocker
// for the other.
TEST_F(PanelTest, TwoPanelsInTransitionKeepTheBlockerUntilTheLastEnds) {
    auto* other = MakePanel<UI_Togglable>("UI_Other", canvas);
    Register();
    panel->Show();
    Frames(5);
    other->Show();
    Frames(5);  // the first has ended, the second is still fading in
    EXPECT_TRUE(blocker->IsBlocked());
    Frames(5);
    EXPECT_FALSE(blocker->IsBlocked());
}

TEST_F(PanelTest, UnregisteredNamesAreRefusedWithAnError) {
    testing_support::LogCapture log;
    Togglable::Show("UI_Test", "Default", 0);  // not registered yet
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI_Test is not registered."));
    // An unknown name reads as not visible, and ForceShow on it must return without harm.
    EXPECT_FALSE(Togglable::IsVisible("Nothing"));
    Togglable::ForceShow("Nothing");
    Register();
    Togglable::Show("Nothing", "Default", 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nothing is not registered."));
}

// Two panels share the name UI_Test, one of them inside a nested canvas, and the lookup must keep
// returning the first.
TEST_F(PanelTest, TheFirstPanelOfANameWinsAndInactivePanelsAreRegisteredAndSwitchedOn) {
    auto* nested = engine::CreateUIObject("Nested", canvas);
    nested->AddComponent<engine::Canvas>();
    auto* twin = MakePanel("UI_Test", nested);
    auto* sleeping = MakePanel("UI_Sleeping", canvas);
    // Switched off before registration, so the manager has to find panels on inactive objects as
    // well.
    sleeping->gameObject().SetActive(false);
    Register();
    EXPECT_EQ(Togglable::Find("UI_Test"), toggle);
    EXPECT_NE(Togglable::Find("UI_Test"), twin);
    EXPECT_EQ(Togglable::Find("UI_Sleeping"), sleeping);
    EXPECT_TRUE(sleeping->gameObject().activeSelf());
}

TEST_F(PanelTest, MakeSpaceForAdsShortensAndLiftsTheTargets) {
    auto* area = engine::CreateUIObject("area", &panel->gameObject());
    engine::RectOf(*area).StretchToParent();
    panel->adSpaceTargets.push_back(&engine::RectOf(*area));
    panel->adSpaceTargets.push_back(nullptr);  // missing entries are skipped
    panel->MakeSpaceForAds(100);
    EXPECT_EQ(engine::RectOf(*area).sizeDelta, glm::vec2(0, -100));
    // Shortening takes 50 from each end, so lifting by half the height puts the bottom edge at 100
    // and leaves the top at 800.
    EXPECT_EQ(engine::RectOf(*area).anchoredPosition, glm::vec2(0, 50));
    engine::Rect r = engine::RectOf(*area).WorldRect();
    EXPECT_FLOAT_EQ(r.y, 100);
    EXPECT_FLOAT_EQ(r.height, 700);
}

TEST_F(PanelTest, MakeSpaceForAdsFreesTheBannersPixelsOnAScaledCanvas) {
    // A phone of 1080x1920 against a 540x960 design: the canvas draws at scale 2, and a banner
    // 150 pixels high needs 75 canvas units.
    auto* root = canvas->GetComponent<engine::Canvas>();
    root->referenceResolution = {540, 960};
    // Both ratios are 2 (1080 / 540 and 1920 / 960), so width and height agree on the scale. The
    // frame that follows lets the canvas pick it up.
    engine::Input::Current().SetScreen({1080, 1920}, 96);
    world.Frames(1, kStep);
    ASSERT_FLOAT_EQ(root->scaleFactor, 2);
    auto* area = engine::CreateUIObject("area", &panel->gameObject());
    engine::RectOf(*area).StretchToParent();
    panel->adSpaceTargets.push_back(&engine::RectOf(*area));
    panel->MakeSpaceForAds(150);
    // sizeDelta is in canvas units, 150 / 2 = 75, while WorldRect below is in screen pixels.
    EXPECT_EQ(engine::RectOf(*area).sizeDelta, glm::vec2(0, -75));
    engine::Rect r = engine::RectOf(*area).WorldRect();
    EXPECT_FLOAT_EQ(r.y, 150);
    EXPECT_FLOAT_EQ(r.height, 1920 - 150);
}

}  // namespace
