// The frame pacer in the frame loop, on an injected clock: frames end on the grid, a late frame
// does not move it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Display.h"
#include "engine/platform/RealClock.h"
#include "game/GeneralAsset/Display/ForceRenderRate.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

namespace {
class FakeClock final : public engine::RealClock {
public:
    double now = 100;
    double Now() const override { return now; }
    void SleepMilliseconds(int ms) override { now += ms / 1000.0; }
    void SpinUntil(double t) override { now = std::max(now, t); }
};

// Spends `work` seconds of the fake clock in every frame's update.
class Work : public engine::Component {
public:
    FakeClock* clock = nullptr;
    double work = 0.005;
    void Update() override { clock->now += work; }
};
}  // namespace

TEST(ForceRenderRate, SwitchesVsyncOffAndEndsFramesOnAFixedGrid) {
    testing_support::TestWorld world;
    auto owned = std::make_unique<FakeClock>();
    FakeClock* clock = owned.get();
    world->registry.Get<engine::RealTime>().SetClock(std::move(owned));
    auto* work = engine::GameObject::Create("work")->AddComponent<Work>();
    work->clock = clock;
    auto* pacer = testing_support::MakeService(&SceneServices::forceRenderRate, "ForceRenderRate");
    world.Frames(1);  // starts; this frame is not paced
    EXPECT_EQ(engine::Display::Current().vSyncCount, 0);
    EXPECT_EQ(engine::Display::Current().targetFrameRate, 9999);
    const double start = pacer->currentFrameTime;

    std::vector<double> ends;
    for (int f = 0; f < 4; ++f) {
        if (f == 1) work->work = 0.060;  // one 60 ms frame
        else work->work = 0.005;
        world.Frames(1);
        ends.push_back(clock->now);
    }
    // At 50 frames per second frames are due at +20, +40, +60, +80 ms. The long frame ends at
    // +80, late for +40; the next two (due +60 and +80, done at +85 and +90) run straight on;
    // the grid itself never moves.
    EXPECT_NEAR(ends[0], start + 0.020, 1e-9);
    EXPECT_NEAR(ends[1], start + 0.080, 1e-9);
    EXPECT_NEAR(ends[2], start + 0.085, 1e-9);
    EXPECT_NEAR(ends[3], start + 0.090, 1e-9);
    EXPECT_NEAR(pacer->currentFrameTime, start + 0.080, 1e-9);
    EXPECT_FALSE(pacer->lastWait().spun);
    world.Frames(1);
    EXPECT_NEAR(clock->now, start + 0.100, 1e-9) << "back on the grid";
    EXPECT_TRUE(pacer->lastWait().spun);

    // A new rate counts from the next due time.
    pacer->Rate = 25;
    world.Frames(1);
    EXPECT_NEAR(clock->now, start + 0.140, 1e-9);
}

TEST(ForceRenderRate, HeldOffFramesRunStraightOnAndTheGridRestartsAfter) {
    testing_support::TestWorld world;
    auto owned = std::make_unique<FakeClock>();
    FakeClock* clock = owned.get();
    world->registry.Get<engine::RealTime>().SetClock(std::move(owned));
    auto* work = engine::GameObject::Create("work")->AddComponent<Work>();
    work->clock = clock;
    auto* pacer = testing_support::MakeService(&SceneServices::forceRenderRate, "ForceRenderRate");
    world.Frames(1);
    const double start = clock->now;
    pacer->holdOff = true;
    world.Frames(3);  // 5 ms of work each, no waiting
    EXPECT_NEAR(clock->now, start + 0.015, 1e-9);
    pacer->holdOff = false;
    world.Frames(1);  // due one period (20 ms) after the last held-off frame ended
    EXPECT_NEAR(clock->now, start + 0.035, 1e-9);
    world.Frames(1);
    EXPECT_NEAR(clock->now, start + 0.055, 1e-9);
}
