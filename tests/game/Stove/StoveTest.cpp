// Heat: the stove's burn rate, the heating flag, the sizzles and the frying sound.
#include <gtest/gtest.h>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Deformable.h"
#include "game/Food/Food.h"
#include "game/Food/Sizzle.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/Effect/SizzleSound.h"
#include "game/Stove/Stove.h"
#include "support/game/SimSandbox.h"

namespace {

// One distance and the rate expected there. The share is scaled by radius_directFire when
// directFire is set and by radius otherwise, so equal shares in the two modes are different world
// distances.
struct RateCase {
    float share;  // of the radius
    bool directFire;
    float rate;
};

TEST(Stove, BurnRateFallsWithTheHorizontalDistance) {
    SimSandbox sim;
    Stove* stove = sim.scene.stove;
    const glm::vec3 c = stove->transform().position();
    // In the pan the expected rate holds at 1 up to half the radius, then falls in a straight line
    // to 0 at the edge: at 0.75 it is (1 - 0.75) / 0.5 = 0.5. Over the open flame the same slope
    // is ten times as steep, giving 5 at 0.75 and 2.5 at 0.875. Beyond the edge the rate stays at
    // 0 and does not go negative.
    for (RateCase k : {RateCase{0, false, 1}, RateCase{0.5f, false, 1}, RateCase{0.75f, false, 0.5f},
                       RateCase{1, false, 0}, RateCase{1.5f, false, 0}, RateCase{0.75f, true, 5},
                       RateCase{0.875f, true, 2.5f}, RateCase{1, true, 0}}) {
        float r = k.directFire ? stove->radius_directFire : stove->radius;
        // 0.6 and 0.8 are the legs of a right triangle with hypotenuse 1, so the point lies
        // exactly k.share * r from the centre, off both axes.
        glm::vec3 p = c + glm::vec3(k.share * r * 0.6f, 7.0f, k.share * r * 0.8f);  // height plays no part
        EXPECT_NEAR(stove->GetBurnRate(p, k.directFire), k.rate, 1e-4f) << k.share << " " << k.directFire;
    }
    // This has to follow the loop, which needs burning allowed. The centre is then probed because
    // it would otherwise give the full rate, so a zero can only come from the ban.
    sim.scene.pan->ForbitBurn("Tutorial", 20);
    EXPECT_EQ(stove->GetBurnRate(c, false), 0.0f);
    EXPECT_EQ(stove->GetBurnRate(c, true), 0.0f);
}

TEST(Stove, ThePanCentreBrownsAtFullRateAndTheOpenFlameLiesJustBeyondTheRim) {
    SimSandbox sim;
    Stove* stove = sim.scene.stove;
    EXPECT_EQ(stove->GetBurnRate(glm::vec3(0), false), 1.0f);
    EXPECT_EQ(stove->GetBurnRate(glm::vec3(1.0f, 0, 0), false), 1.0f) << "all of the flat bottom";
    EXPECT_TRUE(stove->IsInsideDirectFire(glm::vec3(1.6f, 0.5f, 0)));
    EXPECT_FALSE(stove->IsInsideDirectFire(glm::vec3(2.1f, 0.5f, 0)));
}

TEST(CNS, RoundBurnShowsThreeStepsWithHalvesToEven) {
    struct Case {
        float org, shown;
    };
    // The value is rounded to the nearest half, and ties go to the even number of halves: 0.25 is
    // 0.5 halves and drops to 0, 0.75 is 1.5 halves and rises to 1, 1.25 is 2.5 halves and drops
    // back to 1.
    for (Case c : {Case{0, 0}, Case{0.25f, 0}, Case{0.26f, 0.5f}, Case{0.5f, 0.5f}, Case{0.74f, 0.5f},
                   Case{0.75f, 1}, Case{1.1f, 1}, Case{1.25f, 1}, Case{1.3f, 1.5f}})
        EXPECT_EQ(CNS::RoundBurn(c.org), c.shown) << c.org;
    EXPECT_EQ(CNS::CalculateBurn(0.033f, 5), 0.033f * 5);
}

TEST(Stove, PointsExactlyAtTheBoundariesScoreCookedButShowTheirRoundedLook) {
    SimSandbox sim(false);
    Deformable* d = sim.Template("Egg")->deformable();
    // With every point at zero, only the three set below can leave the raw count.
    d->cols.assign(d->cols.size(), glm::vec4(0));
    // 0.75 and 0.25 have exact float values, so these points sit right on the limits and both
    // count as cooked, while 0.76 is just past and counts as burned.
    d->cols[0].x = 0.75f;
    d->cols[1].x = 0.25f;
    d->cols[2].x = 0.76f;
    int raw, ckd, brn;
    d->GetRawCkdBrn(raw, ckd, brn);
    EXPECT_EQ(ckd, 2);
    EXPECT_EQ(brn, 1);
    EXPECT_EQ(raw, int(d->cols.size()) - 3);
    EXPECT_EQ(CNS::RoundBurn(d->cols[0].x), 1.0f);
    EXPECT_EQ(CNS::RoundBurn(d->cols[1].x), 0.0f);
}

TEST(Heating, FollowsTheFireAndTheFryingSoundFallsSilentWithoutIt) {
    SimSandbox sim;
    Food* egg = sim.Place("Egg", {0, 0.5f, 0});
    egg->MakeSizzle();
    sim.Frames(60);
    EXPECT_TRUE(egg->isHeating);
    ASSERT_TRUE(egg->sizzle);
    EXPECT_EQ(egg->sizzle->shownCount(), int(egg->sizzle->children.size())) << "full heat shows every sprite";
    EXPECT_NEAR(SizzleSound::instance()->volume, 0.55f, 0.02f);
    sim.scene.game->fireOn = false;
    sim.Frames(2);
    EXPECT_FALSE(egg->isHeating);
    // Compared exactly: two frames after the fire goes out the volume is zero, not merely fading
    // towards it.
    EXPECT_EQ(SizzleSound::instance()->volume, 0.0f);
}

// Every attempt calls Enter. A second flicker would draw from the random source the tosses use,
// so each attempt would leave the run different (and dearer) than the one before.
TEST(Stove, EnterAgainKeepsTheOneFlicker) {
    // Each call builds a fresh sandbox, so two calls differ only in the number of extra Enter
    // calls.
    auto randomAfter = [](int extraEnters) {
        SimSandbox sim;  // its StartPlay has called Enter once
        size_t live = sim.world->routines.LiveCount();
        for (int i = 0; i < extraEnters; ++i) sim.scene.stove->Enter();
        EXPECT_EQ(sim.world->routines.LiveCount(), live) << "Enter started another routine";
        EXPECT_TRUE(sim.scene.stove->IsRunning("CR_Enter"));
        sim.Frames(10);
        // The next number shows how far the random sequence has advanced: one additional draw
        // during the ten frames would give a different value.
        return engine::Random::Current().NextUInt();
    };
    uint32_t once = randomAfter(0);
    EXPECT_EQ(randomAfter(3), once) << "the flames drew more random numbers";
}

TEST(Heating, ASizzleGoesWithItsFood) {
    SimSandbox sim;
    Food* egg = sim.Place("Egg", {0, 0.5f, 0});
    egg->MakeSizzle();
    // The sizzle is held by its own Ref because the egg must not be read once it is destroyed; the
    // Ref turns false when its target is gone.
    engine::Ref<Sizzle> sizzle = egg->sizzle;
    sim.Frames(30);
    engine::Destroy(&egg->gameObject());
    sim.Frames(3);
    EXPECT_FALSE(sizzle);
}

}  // namespace
