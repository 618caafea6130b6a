// Particle effects as data: bursts, continuous emission, lifetimes and the cap.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestWorld.h"

namespace {

engine::ParticleSystem* MakeSystem() {
    auto* go = engine::GameObject::Create("ps");
    return go->AddComponent<engine::ParticleSystem>();
}

TEST(ParticleSystem, EmitMakesABurstWhereTheSystemStandsAndItDiesAfterItsLifetime) {
    testing_support::TestWorld world;
    auto* ps = MakeSystem();
    // Half a second is 30 frames at 60 per second. The checks stand at 29 and 31 frames, so
    // rounding in the summed frame time cannot decide the result.
    ps->startLifetime = 0.5f;
    ps->transform().SetPosition(glm::vec3(1, 2, 3));
    ps->Emit(5);
    ASSERT_EQ(ps->particleCount(), 5);
    for (const auto& p : ps->particles()) EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
    EXPECT_FALSE(ps->isPlaying()) << "a burst needs no Play";
    world.Frames(29);
    EXPECT_EQ(ps->particleCount(), 5);
    world.Frames(2);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(ps->totalEmitted(), 5);
}

TEST(ParticleSystem, PlayEmitsAtItsRateUntilStopped) {
    testing_support::TestWorld world;
    auto* ps = MakeSystem();
    ps->rateOverTime = 30;
    // Longer than the whole test runs, so no particle dies by age and the drop to zero at the end
    // comes from Stop(true) alone.
    ps->startLifetime = 10;
    ps->Play();
    world.Frames(60);
    // One second at 30 per second; the tolerance of one allows for a birth falling just on either
    // side of the last frame.
    EXPECT_NEAR(double(ps->totalEmitted()), 30.0, 1.0);
    ps->Stop();
    world.Frames(30);
    EXPECT_NEAR(double(ps->totalEmitted()), 30.0, 1.0);
    EXPECT_GT(ps->particleCount(), 0) << "live particles finish their lives";
    // Stop without an argument ends emission but lets live particles go on; passing true removes
    // them as well.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, DropsBirthsBeyondTheCapAndRepeatsItselfFromItsSeed) {
    testing_support::TestWorld world;
    auto* a = MakeSystem();
    auto* b = MakeSystem();
    a->maxParticles = 4;
    a->Emit(10);
    EXPECT_EQ(a->particleCount(), 4);
    // The total counts the births asked for, including the six the cap of 4 turned away.
    EXPECT_EQ(a->totalEmitted(), 10);
    b->maxParticles = 4;
    b->Emit(4);
    // Neither system was given a seed, and both start out alike. The births dropped in one must
    // not disturb the random values of the four it kept.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a->particles()[size_t(i)].velocity, b->particles()[size_t(i)].velocity);
}

}  // namespace

TEST(ParticleSystem, SimulateAdvancesAsThatMuchFrameTimeWouldAtOnce) {
    testing_support::TestWorld world;
    auto* ps = MakeSystem();
    ps->rateOverTime = 10;
    ps->startLifetime = 1.5f;
    ps->Play();
    // Ten steps of 0.2 s: one particle every 0.1 s, the older ones dead after 1.5 s.
    for (int i = 0; i < 10; ++i) ps->Simulate(0.2f);
    // Ten steps make 2 seconds, so 20 births at 10 per second. A step of 0.2 s spans two births,
    // and both must be made.
    EXPECT_EQ(ps->totalEmitted(), 20);
    EXPECT_EQ(ps->particleCount(), 14);
    for (const auto& p : ps->particles()) EXPECT_LT(p.age, 1.5f);
}
