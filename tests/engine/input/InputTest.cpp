/*
 * Feeds mouse, touch, key and scroll events into Input and reads them back before and after a
 * frame. Down and up edges and the scroll amount last until the frame ends, whereas held state and
 * the mouse position persist.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

TEST(InputTest, PrimaryEdgesLastOneFrame) {
    TestWorld world;
    Input& input = Input::Current();
    input.SetMouseButton(0, true);
    EXPECT_TRUE(input.GetPrimaryDown());
    EXPECT_TRUE(input.GetPrimary());
    world.Frames(1);
    EXPECT_FALSE(input.GetPrimaryDown());
    EXPECT_TRUE(input.GetPrimary());
    input.SetMouseButton(0, false);
    EXPECT_TRUE(input.GetPrimaryUp());
    world.Frames(1);
    EXPECT_FALSE(input.GetPrimaryUp());
    // A tap within one frame shows both edges.
    input.SetMouseButton(0, true);
    input.SetMouseButton(0, false);
    EXPECT_TRUE(input.GetPrimaryDown() && input.GetPrimaryUp());
    // The held state follows the last event, so it is already false while both edges still show.
    EXPECT_FALSE(input.GetPrimary());
}

TEST(InputTest, PointerFollowsTheFirstTouchWhenThereIsOne) {
    TestWorld world;
    Input& input = Input::Current();
    input.SetMousePosition({10, 20});
    EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 20));
    // The touch listed first drives the pointer and acts as the primary button, overriding the
    // mouse position.
    input.SetTouches({{7, {100, 200}, TouchPhase::Began}, {8, {1, 1}, TouchPhase::Began}});
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 200));
    EXPECT_TRUE(input.GetPrimaryDown());
    world.Frames(1);
    // With no new report the frame itself turns Began into Stationary.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    // An ended touch keeps its up edge for this frame and is then dropped, after which the pointer
    // falls back to the mouse.
    input.SetTouches({{7, {100, 200}, TouchPhase::Ended}});
    EXPECT_TRUE(input.GetPrimaryUp());
    world.Frames(1);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 20));
}

TEST(InputTest, KeysAndScroll) {
    TestWorld world;
    Input& input = Input::Current();
    input.SetKey(KeyCode::R, true);
    input.AddScroll(2);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::R));
    EXPECT_FLOAT_EQ(input.scrollDelta(), 2);
    world.Frames(1);
    EXPECT_TRUE(input.GetKey(KeyCode::R));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::R));
    EXPECT_FLOAT_EQ(input.scrollDelta(), 0);
}
