// The pan, the drag reader and the oil.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"
#include "game/FlyingPan/Oil.h"
#include "game/Food/Food.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "support/game/PanDeltaScript.h"
#include "support/game/SimSandbox.h"

namespace {

// Presses (or moves, or releases) the pointer over the world point `p` on the pan's plane.
void PointAt(const glm::vec3& p, bool held) {
    // Goes from world to screen so that tests can state drags in pan units. The drag reader sees
    // the new pointer only when a frame is run afterwards.
    glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(p);
    auto& input = engine::Input::Current();
    input.SetMousePosition(glm::vec2(screen.x, screen.y));
    input.SetMouseButton(0, held);
}

class PanDrag : public ::testing::Test {
protected:
    PanDrag() { sim.script->delta = nullptr; }  // the real drag reader drives the pan
    SimSandbox sim;
    glm::vec3 pan() { return sim.scene.pan->transform().position(); }
};

TEST_F(PanDrag, FollowsTheDragTimesTheSpeedScaleAndNeverJumpsOnTouchDown) {
    Move::SetSpeedScale(2);
    PointAt({0.3f, 0, 0.2f}, true);
    sim.Frames(1);
    EXPECT_EQ(Move::delta(), glm::vec3(0)) << "the first frame of a touch gives nothing";
    EXPECT_EQ(pan(), glm::vec3(0));
    PointAt({0.8f, 0, 0.2f}, true);  // 0.5 units further on the plane
    sim.Frames(1);
    // The 0.5 units of drag times the scale of 2 move the pan by 1.0. Done in one frame of 1/60 s,
    // that gives the velocity of 60 checked below.
    EXPECT_NEAR(pan().x, 1.0f, 1e-3f);
    EXPECT_NEAR(pan().z, 0.0f, 1e-3f);
    EXPECT_NEAR(sim.scene.pan->velocity.x, 60.0f, 0.1f);
    PointAt({0.8f, 0, 0.2f}, false);
    sim.Frames(1);
    EXPECT_EQ(Move::delta(), glm::vec3(0));
    // A new touch far away starts from zero again.
    PointAt({-2, 0, -1}, true);
    sim.Frames(1);
    // The pointer went from 0.8 to -2 while released. That gap must not count as a drag, so the
    // pan keeps its place.
    EXPECT_NEAR(pan().x, 1.0f, 1e-3f);
}

TEST_F(PanDrag, StaysPutWhileMovingIsForbiddenAndResumesFromThere) {
    PointAt({0, 0, 0}, true);
    sim.Frames(1);
    sim.scene.pan->ForbitMove("PromptSlowMode", 15);
    PointAt({0.4f, 0, 0}, true);
    sim.Frames(1);
    EXPECT_EQ(pan(), glm::vec3(0));
    EXPECT_EQ(sim.scene.pan->velocity, glm::vec3(0));
    sim.scene.pan->CancelMove("PromptSlowMode");
    PointAt({0.6f, 0, 0}, true);
    sim.Frames(1);
    // The 0.4 dragged during the ban is dropped, not saved up. Only the step from 0.4 to 0.6
    // counts, which gives 0.2.
    EXPECT_NEAR(pan().x, 0.2f, 1e-3f);
}

TEST(Pan, StandsStillWhileTheJobQueueIsNotClear) {
    SimSandbox sim;
    ModalThread* queue = ModalThread::instance();
    queue->Lock("Panel");
    sim.panDelta = glm::vec3(0.1f, 0, 0);
    sim.Frames(3);
    EXPECT_EQ(sim.scene.pan->transform().position(), glm::vec3(0));
    queue->Unlock("Panel");
    // The same delta is offered on all frames, so a result of 0.1 rather than 0.4 shows that the
    // three blocked frames left nothing behind.
    sim.Frames(1);
    EXPECT_NEAR(sim.scene.pan->transform().position().x, 0.1f, 1e-5f);
}

TEST(Pan, IsPulledBackOntoTheSphereOfItsLimit) {
    SimSandbox sim;
    // The limit is 5 from the origin (the whole reach stays in view on a phone held upright).
    ASSERT_EQ(FryingPan::moveLimit, 5.0f);
    sim.scene.pan->transform().SetPosition(glm::vec3(2.4f, 0, 3.2f));  // distance 4
    // Both vectors point the same way, so the sum is (4.2, 0, 5.6) with length 7. Pulled back to
    // length 5 it becomes (3, 0, 4), which keeps the x to z ratio of 0.75.
    sim.panDelta = glm::vec3(1.8f, 0, 2.4f);                          // to distance 7
    sim.Frames(1);
    glm::vec3 p = sim.scene.pan->transform().position();
    EXPECT_NEAR(glm::length(p), 5.0f, 1e-4f);
    EXPECT_NEAR(p.x / p.z, 0.75f, 1e-4f) << "same direction";
}

TEST(Pan, VotesDecideWhetherItMoves) {
    SimSandbox sim;
    FryingPan* pan = sim.scene.pan;
    EXPECT_TRUE(pan->allowMove.GetValue());  // "Game" allow 1
    pan->ForbitMove("PromptSlowMode", 15);
    EXPECT_FALSE(pan->allowMove.GetValue());
    pan->CancelMove("PromptSlowMode");
    EXPECT_TRUE(pan->allowMove.GetValue());
    pan->ForbitMove("Tutorial", 20);
    // The forbidding vote of 20 outweighs the allowing votes of 15 and 1, although it was cast
    // before the 15. Votes are cancelled by the name they were cast under.
    pan->AllowMove("Game_Success", 15);
    EXPECT_FALSE(pan->allowMove.GetValue());
    pan->CancelMove("Game");
    pan->CancelMove("Tutorial");
    pan->CancelMove("Game_Success");
    EXPECT_FALSE(pan->allowMove.GetValue()) << "no votes: the default forbids";
    // Burning has votes of its own: cancelling all the movement votes leaves it allowed.
    EXPECT_TRUE(pan->allowBurn.GetValue());
    pan->ForbitBurn("Tutorial", 20);
    EXPECT_FALSE(pan->allowBurn.GetValue());
}

TEST(Pan, ALandingDipsTheModelAndASecondLandingRestartsTheDip) {
    SimSandbox sim;
    FryingPan* pan = sim.scene.pan;
    auto dip = [&] { return pan->model->transform().localPosition().y; };
    pan->Bounce();
    // Bounce applies the first step itself, before a frame is run. One frame is 1/60 s of a 0.1 s
    // dip, so f = 1/6 and the depth is 0.1 * sin(30 degrees) = 0.05.
    EXPECT_NEAR(dip(), -std::sin(3.14159265f / 6) * 0.1f, 1e-5f);
    sim.Frames(2);  // f = 0.5: the deepest point
    EXPECT_NEAR(dip(), -0.1f, 1e-5f);
    pan->Bounce();  // 0.05 s after the first
    // The depth is that of a fresh first step. A second dip added to the running one would lie
    // deeper than 0.05.
    EXPECT_NEAR(dip(), -std::sin(3.14159265f / 6) * 0.1f, 1e-5f);
    sim.Frames(6);
    // The comparison is exact, so the end of the dip has to set the height to zero; a sine
    // evaluated near pi would leave a remainder.
    EXPECT_EQ(dip(), 0.0f) << "back after 0.1 s";
}

TEST(Pan, ResetAndHide) {
    SimSandbox sim;
    sim.scene.pan->Hide();
    // This is ten times the pan's moveLimit of 5 away from the origin, so a hidden pan is out of
    // its normal range until Reset brings it back.
    EXPECT_EQ(sim.scene.pan->transform().position(), glm::vec3(50, 0, 0));
    sim.scene.pan->Reset();
    EXPECT_EQ(sim.scene.pan->transform().position(), glm::vec3(0));
}

TEST(Oil, StaysInvisibleWithoutOilAndTiltsFullyFromLevelPointZeroZeroFive) {
    SimSandbox sim;
    Oil* oil = sim.scene.oil;
    auto* surface = oil->gameObject().GetComponent<engine::Renderer>();
    // The delta stays set for the whole test. The first 120 frames therefore show that motion
    // alone does not tilt the surface while there is no oil.
    sim.panDelta = glm::vec3(0.05f, 0, 0);
    sim.Frames(120);
    EXPECT_FALSE(surface->isEnabled());
    EXPECT_EQ(oil->rot, glm::vec3(0));
    oil->AddOil(0.005f);
    sim.Frames(2);
    EXPECT_TRUE(surface->isEnabled());
    sim.Frames(120);
    EXPECT_NEAR(std::fabs(oil->rot.z), 0.5f, 1e-4f) << "the tilt limit is reached";
    EXPECT_GT(oil->transform().localPosition().y, 0.0f);
    // The level is capped at 1 however much is added.
    oil->AddOil(5);
    EXPECT_EQ(oil->oilLevel, 1.0f);
}

TEST(Oil, BaconReleasesOilWhileItFries) {
    SimSandbox sim;
    Food* bacon = sim.Place("Bacon", {0, 0.5f, 0});
    ASSERT_GT(bacon->oilFactor, 0.0f);
    sim.Frames(120);
    // About 1.7 s heated at oilFactor * 0.1 per second.
    const float expected = bacon->oilFactor * 0.1f * 1.7f;
    // The expected value comes from the food's own oilFactor, so tuning the bacon does not break
    // the test. The 20 percent margin covers the time spent falling and the approximate heating
    // time.
    EXPECT_NEAR(sim.scene.oil->oilLevel, expected, 0.2f * expected);
}

}  // namespace
