// The food's own simulation: landing, sliding, sticking, friction and the toss.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/RevolutionCollider.h"
#include "game/Effect/Effect.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Oil.h"
#include "game/FlyingPan/Sensitivity.h"
#include "game/Food/Food.h"
#include "game/Game/Game.h"
#include "support/game/SimSandbox.h"

namespace {

// A flat pan of radius 4 (no rim): slideForce is zero everywhere on it while it is level.
void MakePanFlat(SimSandbox& sim) {
    engine::RevolutionProfile flat(glm::vec2(0, 0));
    flat.LineTo(glm::vec2(4.0f, 0));
    sim.scene.pan->gameObject().GetComponent<engine::RevolutionCollider>()->SetProfile(flat);
}

bool Landed(Food* f) { return f->state == Food::State::OnPan; }

TEST(FoodMotion, DroppedAtRestLandsOnceWithZeroVelocityAndStays) {
    SimSandbox sim;
    Food* egg = sim.Place("Egg", {0.3f, 1.0f, -0.2f});
    sim.Frames(180);
    EXPECT_EQ(sim.Count("LandedOnPan", egg), 1);
    EXPECT_EQ(sim.Count("LaunchInAir", egg), 0);
    EXPECT_EQ(egg->state, Food::State::OnPan);
    EXPECT_EQ(egg->velocity, glm::vec3(0));
    EXPECT_FLOAT_EQ(egg->transform().position().x, 0.3f);
    EXPECT_FLOAT_EQ(egg->transform().position().z, -0.2f);
    EXPECT_LT(egg->transform().position().y, 0.05f);
}

TEST(FoodMotion, FastFallDoesNotTunnelThroughThePan) {
    // Ten frames a second: the clamped fall of 6 units/s moves 0.6 per frame, six times the
    // short ray's reach; the longer ray must still find the pan.
    SimSandbox sim;
    Food* egg = sim.Place("Egg", {0, 3.0f, 0});
    ASSERT_TRUE(sim.RunUntil([&] { return egg->state != Food::State::InAir; }, 40, 0.1));
    EXPECT_EQ(egg->state, Food::State::OnPan);
    EXPECT_EQ(sim.Count("LandedOnGround"), 0);
    EXPECT_GE(egg->transform().position().y, -0.01f);
}

TEST(FoodMotion, SlidesDownhillAtMostSixUnitsPerSecond) {
    SimSandbox sim;
    MakePanFlat(sim);
    sim.scene.pan->transform().SetRotation(engine::Quat::AngleAxis(60, glm::vec3(0, 0, 1)));
    // On the high side: the surface at x = 1 stands tan(60) = 1.73 up.
    Food* egg = sim.Place("Egg", {1.0f, 2.5f, 0});
    egg->kineticFCE = 0;  // nothing holds it back
    ASSERT_TRUE(sim.RunUntil([&] { return Landed(egg); }, 60));
    float fastest = 0;
    glm::vec3 start = egg->transform().position();
    for (int i = 0; i < 60; ++i) {
        sim.Frames(1);
        if (egg->state != Food::State::OnPan) break;
        fastest = std::max(fastest, glm::length(egg->velocity));
    }
    EXPECT_LE(fastest, 6.0f + 1e-4f);
    EXPECT_GT(fastest, 5.99f);
    // Downhill: the pan is turned counter-clockwise about z, so its low side is toward -x.
    EXPECT_LT(egg->transform().position().x, start.x);
}

TEST(FoodMotion, LevelPanGivesNoSlide) {
    SimSandbox sim;
    MakePanFlat(sim);
    Food* egg = sim.Place("Egg", {0.5f, 1.0f, 0.5f});
    sim.Frames(120);
    EXPECT_EQ(egg->slideForceNow(), glm::vec3(0));
    EXPECT_FLOAT_EQ(egg->transform().position().x, 0.5f);
}

TEST(FoodMotion, SticksAfterHalfASecondAndComesFreeAfterTenUnitsOfPanTravel) {
    SimSandbox sim;
    Food* bacon = sim.Place("Bacon", {0, 1.0f, 0});
    bacon->stickSpeed = 2;
    bacon->stickLevel = 1;
    ASSERT_TRUE(sim.RunUntil([&] { return Landed(bacon); }, 60));
    // The landing frame builds the first 1/60 s; 30 frames in all complete it.
    sim.Frames(29);
    EXPECT_FALSE(bacon->isStuckToPan());
    sim.Frames(1);
    EXPECT_TRUE(bacon->isStuckToPan());

    // Back and forth 0.05 per frame: each frame wears 0.1 * 0.05 off the glue.
    float travelled = 0;
    int direction = 1;
    while (bacon->isStuckToPan() && travelled < 12) {
        if (std::fabs(sim.scene.pan->transform().position().x + direction * 0.05f) > 1.0f) direction = -direction;
        sim.panDelta = glm::vec3(direction * 0.05f, 0, 0);
        sim.Frames(1);
        travelled += 0.05f;
        if (bacon->isStuckToPan()) {
            glm::vec3 offset = bacon->transform().position() - sim.scene.pan->transform().position();
            ASSERT_NEAR(offset.x, 0.0f, 1e-4f) << "a glued food rides with the pan";
        }
    }
    EXPECT_FALSE(bacon->isStuckToPan());
    EXPECT_NEAR(travelled, 10.0f, 0.11f);
}

TEST(FoodMotion, NeverSticksWithStickSpeedZeroAndForGoodWithStickLevelZero) {
    SimSandbox sim;
    Food* loose = sim.Place("Egg", {-0.5f, 1.0f, 0});
    Food* glued = sim.Place("Bacon", {0.5f, 1.0f, 0});
    loose->stickSpeed = 0;
    glued->stickSpeed = 4;
    glued->stickLevel = 0;
    sim.Frames(120);
    EXPECT_FALSE(loose->isStuckToPan());
    ASSERT_TRUE(glued->isStuckToPan());
    for (int i = 0; i < 160; ++i) {  // 8 units of travel, 0.8 of wear for any other stickLevel
        sim.panDelta = glm::vec3((i / 20) % 2 ? -0.05f : 0.05f, 0, 0);
        sim.Frames(1);
    }
    EXPECT_TRUE(glued->isStuckToPan());
}

struct FrictionCase {
    const char* name;
    float kineticFCE;
    float oil;
    float share;  // of the pan's speed the food takes in the first frame
};

class FrictionShare : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(FrictionShare, IsBoundedAndFollowsTheDryness) {
    const FrictionCase& c = GetParam();
    SimSandbox sim;
    MakePanFlat(sim);
    Food* egg = sim.Place("Egg", {0, 1.0f, 0});
    egg->kineticFCE = c.kineticFCE;
    egg->staticFCE = 0;
    ASSERT_TRUE(sim.RunUntil([&] { return Landed(egg); }, 60));
    sim.Frames(2);
    sim.scene.oil->oilLevel = c.oil;
    const float speed = 3.0f;  // units per second
    sim.panDelta = glm::vec3(speed / 60.0f, 0, 0);
    sim.Frames(1);
    EXPECT_NEAR(egg->velocity.x / speed, c.share, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrictionShare,
    ::testing::Values(FrictionCase{"dry", 6, 0, 0.1f}, FrictionCase{"halfOil", 6, 0.5f, 0.05f},
                      FrictionCase{"fullOilKeepsTheFloor", 6, 1.0f, 0.005f},
                      FrictionCase{"nearlyFullOil", 6, 0.99f, 0.005f},
                      FrictionCase{"hugeFrictionTakesAllAtMost", 1e6f, 0, 1.0f},
                      FrictionCase{"noFriction", 0, 0, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Slides a food over the rim of a flat pan by moving the pan under it at `speed` along -x.
Food* TossByPanMotion(SimSandbox& sim, float speed, int jump = 0) {
    MakePanFlat(sim);
    Sensitivity::s()->jump = jump;
    Food* egg = sim.Place("Egg", sim.scene.pan->transform().position() + glm::vec3(1.3f, 1.0f, 0));
    egg->kineticFCE = 0;
    egg->staticFCE = 0;
    EXPECT_TRUE(sim.RunUntil([&] { return Landed(egg); }, 60));
    sim.Frames(2);
    sim.panDelta = glm::vec3(-speed / 60.0f, 0, 0);
    EXPECT_TRUE(sim.RunUntil([&] { return sim.Count("LaunchInAir", egg) > 0; }, 120));
    return egg;
}

TEST(FoodToss, FromATwoPerSecondSlideLeavesAtThreePointSix) {
    SimSandbox sim;
    Food* egg = TossByPanMotion(sim, 2.0f);
    // Read right after the launch frame, before the first in-air step.
    glm::vec3 v = egg->velocity;
    EXPECT_NEAR(glm::length(v), 3.6f, 0.02f);
    EXPECT_GT(v.y, 0.9f * glm::length(v)) << "mostly upwards";
}

TEST(FoodToss, ALaunchSpinsWithTheDistanceFromTheWorldOriginClampedAt120) {
    SimSandbox sim;
    Food* egg = TossByPanMotion(sim, 2.0f);
    // The food stays at x = 1.3, z = 0 while the pan leaves under it: spin (0, 0, 1.3) * 2 * flipFactor.
    EXPECT_NEAR(egg->angularVelocity.z, 1.3f * 2.0f * egg->flipFactor, 0.01f);
    EXPECT_NEAR(egg->angularVelocity.x, 0.0f, 1e-4f);

    SimSandbox far;
    far.scene.pan->transform().SetPosition(glm::vec3(-4, 0, 3));
    Food* flung = TossByPanMotion(far, 40.0f);
    EXPECT_EQ(flung->state, Food::State::InAir);
    EXPECT_NEAR(glm::length(flung->angularVelocity), 120.0f, 1e-3f);
}

TEST(FoodToss, PullBackFollowsTheJumpSetting) {
    struct Case {
        int jump;
        float pull;
    };
    // No drag: only (3 - jump) / 6, truncated toward zero, moves the pull.
    for (Case c : {Case{-8, 0}, Case{-3, 0}, Case{-2, 0}, Case{0, 0}, Case{8, 0}, Case{9, 1}, Case{14, 1}})
        EXPECT_FLOAT_EQ(Food::TossPull(0, 1, 0, c.jump), c.pull) << "jump " << c.jump;
    EXPECT_FLOAT_EQ(Food::TossPull(0.2f, 1, 0, -3), 0.0f) << "q = 1 lowers the pull by 1";
    EXPECT_FLOAT_EQ(Food::TossPull(0.2f, 2, 0.1f, 0), 0.8f);
    EXPECT_FLOAT_EQ(Food::TossPull(0.2f, 2, 0.1f, 9), 1.0f);
    // Any stored jump, however far out: the quotient is exact (3 - jump would overflow 32 bits).
    for (Case c : {Case{INT32_MIN, 0}, Case{INT32_MIN + 2, 0}, Case{INT32_MAX, 1}})
        EXPECT_FLOAT_EQ(Food::TossPull(0.1f, 1, 0, c.jump), c.pull) << "jump " << c.jump;

    // In play: with jump 9 a toss is tilted back against the slide by atan(1/3).
    SimSandbox sim;
    Food* egg = TossByPanMotion(sim, 2.0f, 9);
    glm::vec3 v = egg->velocity;
    // The food slid toward +x relative to the pan, so it is pulled back toward -x.
    EXPECT_NEAR(v.x / v.y, -1.0f / 3.0f, 0.05f);
}

TEST(FoodToss, OneFaceChangeAndOneSpinEffectPerHalfTurn) {
    SimSandbox sim;
    Food* egg = sim.Place("Egg", {0, 40.0f, 0});
    egg->gravityFactor = 0;      // hang in the air
    egg->angularVelocity = glm::vec3(0, 0, 18);  // 180 degrees per second about its own z
    auto* spin = Effect::instance()->ps_spin.get();
    const auto before = spin->totalEmitted();
    sim.Frames(45);  // 135 degrees: face down
    EXPECT_FALSE(egg->faceUp);
    EXPECT_EQ(egg->count_halfSpinInAir, 1);
    sim.Frames(60);  // 315 degrees: face up again
    EXPECT_TRUE(egg->faceUp);
    EXPECT_EQ(egg->count_halfSpinInAir, 2);
    EXPECT_EQ(spin->totalEmitted() - before, 2);
}

TEST(FoodMotion, LandingReorientsToTheSurfaceWithTheRecordedFaceUp) {
    SimSandbox sim;
    Food* down = sim.Place("Toast", {0, 1.0f, 0}, false);
    ASSERT_TRUE(sim.RunUntil([&] { return Landed(down); }, 60));
    EXPECT_FALSE(down->faceUp);
    EXPECT_NEAR(glm::dot(down->transform().up(), glm::vec3(0, 1, 0)), -1.0f, 1e-4f);
}

TEST(FoodMotion, FallingBelowTheGroundLineWithoutAHitCountsAsGround) {
    SimSandbox sim;
    sim.scene.game->isInGame = false;
    // Far away from every collider.
    Food* lost = sim.Place("Egg", {30, 1.0f, 30});
    ASSERT_TRUE(sim.RunUntil([&] { return lost->state == Food::State::OnGround; }, 300));
    // Put at -4.4, then that frame's fall (6 units/s) still applies.
    EXPECT_NEAR(lost->transform().position().y, -4.4f - 0.1f, 1e-4f);
    sim.Frames(1);
    EXPECT_EQ(sim.Count("LandedOnGround", lost), 1);
    EXPECT_EQ(sim.Count("Fail", lost), 1);
}

}  // namespace
