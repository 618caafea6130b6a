/*
 * Drives UI_Button and sButton through simulated time and checks when a tap turns into a click, a
 * sound and a bounce. The UI_Button tests feed the pointer through the engine's input, so hit
 * testing and canvas groups take part, while the sButton test calls Press() directly. Clicks are
 * counted by a listener and sounds are collected by a probe whose Take() also empties it. Time
 * passes only when the world runs frames, so each delay is expressed in steps of kStep.
 */
#include "game/UI/Common/UI_Button.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "support/game/UiTestScene.h"
#include "game/GeneralScripts/CanvasTouchDetector.h"
#include "game/GeneralScripts/sButton.h"

using namespace ui_test;

namespace {

// A 100 x 60 button in the middle of a 400 x 800 screen, with a stretched background and a
// foreground.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        canvas = MakeCanvas();
        auto* o = engine::CreateUIObject("button", canvas);
        engine::RectOf(*o).sizeDelta = {100, 60};
        button = o->AddComponent<UI_Button>();
        button->img_bg = FullScreen("bg", o)->GetComponent<engine::Image>();
        button->img_fg = FullScreen("fg", o)->GetComponent<engine::Image>();
        button->onClick.AddListener([this] { ++clicks; });
        // One frame runs before any input, so each test starts with a button that has been through
        // an update.
        world.Frames(1, kStep);
    }
    // Press and release over the button, one frame each.
    void Tap(glm::vec2 at = {200, 400}) {
        // The default point is the centre of the button. Press and release need a frame each, as
        // both set in the same frame would leave no press to see.
        auto& input = engine::Input::Current();
        input.SetMousePosition(at);
        input.SetMouseButton(0, true);
        world.Frames(1, kStep);
        input.SetMouseButton(0, false);
        world.Frames(1, kStep);
    }
    void Wait(double seconds) { world.Seconds(seconds, kStep); }

    testing_support::TestWorld world;
    SoundProbe sounds;
    engine::GameObject* canvas;
    UI_Button* button;
    int clicks = 0;
};

TEST_F(ButtonTest, TheGuardIgnoresASecondTapWithinAFifthOfASecond) {
    struct Case {
        double gapSeconds;
        int clicks;
        std::vector<std::string> secondSound;
    };
    const Case cases[] = {
        {0.1, 1, {}},
        {0.25, 2, {"Button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gapSeconds);
        clicks = 0;
        // Lets the guard from the previous case's taps run out.
        Wait(1);
        // Without the delay a click is counted during the tap itself, so the count can be read
        // straight afterwards.
        button->delayInvoke = false;
        Tap();
        EXPECT_EQ(sounds.Take(), std::vector<std::string>{"Button"});
        Wait(0.1);  // let the bounce die out
        // Cleared so that any energy found after the second tap must come from that tap.
        button->bounceEnergy = 0;
        // Makes the gap run from release to release: 0.1 s has already passed and the next tap
        // uses two frames of its own. For 0.25 this leaves about 0.119 s.
        Wait(c.gapSeconds - 0.1 - 2 * kStep);
        Tap();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(sounds.Take(), c.secondSound);
        EXPECT_EQ(button->bounceEnergy > 0, c.clicks == 2);
    }
}

TEST_F(ButtonTest, ADisabledButtonSaysSoBouncesAndRunsNothing) {
    button->SetInteractable(false);
    Tap();
    // Longer than the click delay of a fifth of a second, so a click that was merely pending would
    // have been counted.
    Wait(0.5);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"Disabled"});
    // A panel whose group is not interactable (mid-fade) disables its buttons the same way.
    button->SetInteractable(true);
    // The button itself is interactable again, so only the group on its ancestor can block the
    // click.
    canvas->AddComponent<engine::CanvasGroup>()->interactable = false;
    Tap();
    // Checked before the wait, because the bounce dies out during it.
    EXPECT_GT(button->bounceEnergy, 0);
    Wait(0.5);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TheDelayedClickRunsAFifthOfASecondAfterTheTap) {
    Tap();
    EXPECT_EQ(clicks, 0);
    world.Frames(10, kStep);  // 0.156 s after the release frame
    EXPECT_EQ(clicks, 0);
    // 13 frames are 0.203 s, the first frame past the 0.2 s delay; 12 would be 0.1875 s.
    world.Frames(3, kStep);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, WithMashingATapWithinTheDelayReplacesThePendingClick) {
    button->allowMashing = true;
    Tap();
    world.Frames(4, kStep);
    Tap();  // 6 frames after the first
    // Now 14 frames, 0.219 s, after the first release but only 8, 0.125 s, after the second. The
    // first click would have run by now had it not been replaced.
    world.Frames(8, kStep);
    EXPECT_EQ(clicks, 0);    // the first was replaced, the second not yet due
    world.Frames(5, kStep);  // 0.2 s after the second tap
    EXPECT_EQ(clicks, 1);
    // Shows that the replaced click does not turn up late.
    Wait(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, InvokeOnDownClicksOnThePressOnly) {
    button->invokeOnDown = true;
    button->delayInvoke = false;
    auto& input = engine::Input::Current();
    input.SetMousePosition({200, 400});
    input.SetMouseButton(0, true);
    world.Frames(1, kStep);
    EXPECT_EQ(clicks, 1);
    input.SetMouseButton(0, false);
    world.Frames(1, kStep);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressGrowsTheBackgroundAndTheReleaseWobblesForAThirdOfASecond) {
    auto& input = engine::Input::Current();
    input.SetMousePosition({200, 400});
    input.SetMouseButton(0, true);
    world.Frames(2, kStep);
    // The background is stretched to its parent, so a sizeDelta of 5 means 5 larger than the
    // button on each axis, and 0 means an exact fit.
    EXPECT_EQ(engine::RectOf(button->img_bg->gameObject()).sizeDelta, glm::vec2(5, 5));
    input.SetMouseButton(0, false);
    world.Frames(1, kStep);
    bool grew = false, shrank = false;
    // 22 frames are 0.344 s, just over a third of a second. The scale must pass 1% on both sides
    // of 1 along the way.
    for (int i = 0; i < 22; ++i) {
        world.Frames(1, kStep);
        float s = button->img_fg->transform().localScale().x;
        grew = grew || s > 1.01f;
        shrank = shrank || s < 0.99f;
    }
    EXPECT_TRUE(grew);
    EXPECT_TRUE(shrank);
    // Compared exactly: the bounce has to end at rest, not merely come close to it.
    EXPECT_EQ(button->bounceEnergy, 0);
    EXPECT_EQ(button->img_fg->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(engine::RectOf(button->img_bg->gameObject()).sizeDelta, glm::vec2(0, 0));
}

TEST_F(ButtonTest, SpritesFollowInteractability) {
    auto normal = std::make_shared<engine::Sprite>();
    auto disabled = std::make_shared<engine::Sprite>();
    button->sprite_normal = normal;
    button->sprite_disabled = disabled;
    // The sprite changes within the call, so no frame is needed before checking it.
    button->SetInteractable(false);
    EXPECT_EQ(button->img_bg->sprite, disabled);
    button->SetInteractable(true);
    EXPECT_EQ(button->img_bg->sprite, normal);
}

TEST_F(ButtonTest, APressOnAButtonNeverCountsOnTheTouchSurface) {
    auto* surface = FullScreen("surface", canvas);
    // Added last, the full-screen surface would otherwise lie over the button and take its
    // presses.
    surface->transform().SetAsFirstSibling();  // behind the button
    surface->AddComponent<CanvasTouchDetector>();
    auto& input = engine::Input::Current();
    input.SetMousePosition({200, 400});
    input.SetMouseButton(0, true);
    world.Frames(2, kStep);
    EXPECT_FALSE(CanvasTouchDetector::isPointerHeld());
    EXPECT_TRUE(button->isPointerDown);
    input.SetMouseButton(0, false);
    // The click state is read on the very frame of the release.
    world.Frames(1, kStep);
    EXPECT_FALSE(CanvasTouchDetector::isPointerClick());

    input.SetMousePosition({20, 20});  // beside the button: the surface itself
    input.SetMouseButton(0, true);
    world.Frames(2, kStep);
    EXPECT_TRUE(CanvasTouchDetector::isPointerHeld());
    input.SetMouseButton(0, false);
    world.Frames(1, kStep);
    EXPECT_TRUE(CanvasTouchDetector::isPointerClick());
}

TEST(sButtonTest, IgnoresClicksWithinItsIntervalAndBouncesForHalfASecond) {
    testing_support::TestWorld world;
    auto* canvas = MakeCanvas();
    auto* o = FullScreen("button", canvas);
    auto* button = o->AddComponent<sButton>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Both presses fall in the same instant, so the second lies within the interval and is
    // dropped.
    button->Press();
    button->Press();
    EXPECT_EQ(clicks, 1);
    world.Frames(10, kStep);
    EXPECT_NE(o->transform().localScale().x, 1.0f);
    // 0.656 s after the press the bounce is over and the scale is back at exactly 1. The interval
    // has passed too, so the next press counts.
    world.Seconds(0.5, kStep);
    EXPECT_EQ(o->transform().localScale(), glm::vec3(1));
    button->Press();
    EXPECT_EQ(clicks, 2);
    button->Hide();
    EXPECT_FALSE(o->GetComponent<engine::Image>()->isEnabled());
    button->Show(true);
    EXPECT_TRUE(o->GetComponent<engine::Image>()->isEnabled());
}

}  // namespace
