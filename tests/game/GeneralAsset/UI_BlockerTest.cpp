/*
 * Checks how UI_Blocker turns named votes into an input block, how long the block outlasts them
 * and how its flash is drawn. The fixture puts a full-screen button beneath the blocker and counts
 * clicks, so a press that gets through raises the count. Enter and Exit change the votes; stepping
 * the world runs the tail, the flash and the timed block.
 */
#include "game/GeneralAsset/Panels/UI_Blocker.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestWorld.h"
#include "support/game/UiTestScene.h"
#include "engine/ui/Button.h"

using namespace ui_test;

namespace {

class BlockerTest : public ::testing::Test {
protected:
    BlockerTest() {
        canvas = MakeCanvas();
        // A button under the blocker, covering the screen.
        auto* back = FullScreen("button", canvas);
        button = back->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        blocker = MakeBlocker(canvas);
        world.Frames(1, kStep);
    }
    // Press and release fall in separate frames, so one tap costs 2 frames (2/64 s) of the time
    // the tests measure.
    void Tap() {
        auto& input = engine::Input::Current();
        input.SetMousePosition({200, 400});
        input.SetMouseButton(0, true);
        world.Frames(1, kStep);
        input.SetMouseButton(0, false);
        world.Frames(1, kStep);
    }
    float flashAlpha() { return blocker->image->color.w; }

    testing_support::TestWorld world;
    engine::GameObject* canvas;
    engine::Button* button;
    UI_Blocker* blocker;
    int clicks = 0;
};

TEST_F(BlockerTest, BlocksWhileAnyIdHoldsALevelOfOneOrMore) {
    EXPECT_FALSE(blocker->image->isEnabled());
    blocker->Enter(1, "A");
    blocker->Enter(2, "B");
    blocker->Enter(0, "A");  // already present: keeps level 1
    EXPECT_EQ(*blocker->priority.dict().Find("A"), 1);
    EXPECT_TRUE(blocker->image->isEnabled());
    blocker->Exit("B");
    EXPECT_TRUE(blocker->IsBlocked());
    EXPECT_EQ(blocker->priority.highestLevel, 1);
    blocker->Enter(0, "C");  // level 0 alone does not block
    blocker->Exit("A");
    EXPECT_FALSE(blocker->IsBlocked());
}

TEST_F(BlockerTest, AfterTheLastExitPressesAreSwallowedForAFifthOfASecond) {
    Tap();
    EXPECT_EQ(clicks, 1);
    blocker->Enter();
    Tap();
    EXPECT_EQ(clicks, 1);
    blocker->Exit();
    EXPECT_FALSE(blocker->IsBlocked());  // the votes say free at once
    Tap();                               // 2 frames: still within the tail
    EXPECT_EQ(clicks, 1);
    // The tap used about 0.03 s, so this wait carries the total past 0.2 s.
    world.Seconds(0.2, kStep);
    EXPECT_FALSE(blocker->image->isEnabled());
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(BlockerTest, EveryPressRestartsTheQuarterSecondFlash) {
    blocker->Enter();
    Tap();  // pressed in the first frame, flashing since: 2 frames of 16
    // Alpha climbs as 0.2 times the part of the flash done: 2/16 gives 0.025 and 8/16 the peak of
    // 0.1, then it falls back to 0.
    EXPECT_NEAR(flashAlpha(), 0.2f * 2 / 16, 1e-5f);
    world.Frames(6, kStep);  // halfway: the peak
    EXPECT_NEAR(flashAlpha(), 0.1f, 1e-5f);
    Tap();  // starts over
    EXPECT_NEAR(flashAlpha(), 0.2f * 2 / 16, 1e-5f);
    world.Frames(14, kStep);
    EXPECT_EQ(blocker->image->color.w, 0);  // the last step of the flash
    world.Frames(1, kStep);
    EXPECT_EQ(blocker->image->color, glm::vec4(0, 0, 0, 0));
}

TEST_F(BlockerTest, BlockForHoldsAutoForItsSeconds) {
    engine::RoutineHandle handle = blocker->BlockFor(0.5f);
    EXPECT_TRUE(blocker->priority.dict().Contains("Auto"));
    EXPECT_EQ(blocker->priority.highestLevel, 2);
    // Checking at 0.45 s and 0.55 s brackets the half second, so frame rounding cannot decide the
    // result.
    world.Seconds(0.45, kStep);
    EXPECT_TRUE(handle.IsRunning());
    world.Seconds(0.1, kStep);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(blocker->IsBlocked());
}

}  // namespace
