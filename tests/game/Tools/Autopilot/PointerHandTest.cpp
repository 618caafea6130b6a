// The autopilot's hand drags the pan through the real drag reader, one to one.
#include "game/Tools/Autopilot/PointerHand.h"
#include "game/FlyingPan/FryingPan.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "support/game/PanDeltaScript.h"
#include "support/game/SimSandbox.h"

namespace {

TEST(PointerHand, DragsThePanByTheWorldDistanceAsked) {
    SimSandbox sim;
    sim.script->delta = nullptr;  // the drag reader's own delta moves the pan
    PointerHand hand;
    // One step of the hand: Drag plans the move, Apply passes it to the input, and the frame lets
    // the game read it. The result is Drag's own answer, whether the move was taken.
    auto frame = [&](glm::vec3 move) {
        const bool moving = hand.Drag(move);
        hand.Apply();
        sim.Frames(1);
        return moving;
    };
    frame({0, 0, 0});  // the press: the drag reader starts from zero
    frame({0, 0, 0});
    const glm::vec3 start = sim.scene.pan->transform().position();
    glm::vec3 asked(0);
    // Only moves the hand accepted are added. Thirty of 0.02 make 0.6, so the last check fails if
    // even one was refused.
    for (int i = 0; i < 30; ++i)
        if (frame({0.02f, 0, -0.01f})) asked += glm::vec3(0.02f, 0, -0.01f);
    frame({0, 0, 0});
    const glm::vec3 moved = sim.scene.pan->transform().position() - start;
    EXPECT_NEAR(moved.x, asked.x, 1e-3f);
    EXPECT_NEAR(moved.z, asked.z, 1e-3f);
    EXPECT_NEAR(asked.x, 0.6f, 1e-4f) << "every frame of this short drag moved the pan";
}

TEST(PointerHand, TakesANewHoldWhenTheDragRunsOffTheScreen) {
    SimSandbox sim;
    sim.script->delta = nullptr;
    PointerHand hand;
    glm::vec3 asked(0);
    int lost = 0;
    const glm::vec3 start = sim.scene.pan->transform().position();
    // Eight units to the right: more than the screen is wide.
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 move(0.04f, 0, 0);
        // While the hand lets go and presses again its moves do not reach the pan, so they are
        // counted as lost and left out of the distance asked.
        if (hand.Drag(move)) asked += move;
        else ++lost;
        const glm::vec2 at = engine::Input::Current().mousePosition();
        hand.Apply();
        sim.Frames(1);
        (void)at;
    }
    const glm::vec3 moved = sim.scene.pan->transform().position() - start;
    EXPECT_GT(lost, 2) << "it let go and pressed again on the way";
    // The pan stops at moveLimit however much more is asked, so the smaller of the two is the
    // distance to expect.
    EXPECT_NEAR(moved.x, std::min(asked.x, FryingPan::moveLimit), 1e-2f) << "the pan goes as far as asked (up to its limit)";
    // Dividing by the screen size turns pixels into shares, where 0 to 1 means on the screen.
    const glm::vec2 pointer = engine::Input::Current().mousePosition() / engine::Input::Current().screenSize();
    EXPECT_GE(pointer.x, 0.0f);
    EXPECT_LE(pointer.x, 1.0f);
}

TEST(PointerHand, TapsAControlForATenthOfASecond) {
    SimSandbox sim(false);
    PointerHand hand;
    hand.TapAt({100, 200});
    int held = 0;
    while (hand.Busy()) {
        hand.Apply();
        // Read after Apply and before the frame, so each pass adds one if the button is down for
        // that frame.
        held += engine::Input::Current().GetMouseButton(0);
        sim.Frames(1);
    }
    // Six frames at 60 a second are the tenth of a second.
    EXPECT_EQ(held, 6);
    hand.Apply();
    EXPECT_FALSE(engine::Input::Current().GetMouseButton(0));
}

}  // namespace
