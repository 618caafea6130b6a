// The shared routine host and Wait.
#include "game/GeneralAsset/Jobs/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "game/GeneralAsset/Jobs/Wait.h"
#include "support/LogCapture.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

namespace {
// Counts before its first co_await, so starting it already adds one and each later frame adds one
// more. It has no end of its own, and count must stay valid while it is stepped.
engine::Routine CountFrames(int* count) {
    while (true) {
        ++*count;
        co_await engine::NextFrame();
    }
}
}  // namespace

TEST(RoutineHost, RunsRoutinesThatOutliveTheirCaller) {
    testing_support::TestWorld world;
    testing_support::MakeService(&SceneServices::routine, "Routine");
    engine::GameObject* caller = engine::GameObject::Create("Caller");
    int count = 0;
    engine::RoutineHandle handle = Routine::Run(CountFrames(&count));
    EXPECT_EQ(count, 1) << "the first step runs at once";
    // The routine belongs to the host's object, so switching the caller off must not stop it: 1
    // from the start plus 3 frames gives 4.
    caller->SetActive(false);
    world.Frames(3);
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(Routine::instance()->gameObject().name, "Routine");
}

// Two calls are refused but one error is logged, so the second refusal is silent. The count stays
// 0 because the routine's body is not even entered.
TEST(RoutineHost, WithoutTheScenesHostNothingRunsAndTheFaultIsToldOnce) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    int count = 0;
    EXPECT_FALSE(Routine::Run(CountFrames(&count)).IsRunning());
    EXPECT_FALSE(Routine::WaitAndExecute([] { return true; }, [] {}).IsRunning());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(log.ErrorCount(), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Routine not found."));
    EXPECT_EQ(engine::FindObjectOfType<Routine>(true), nullptr) << "no host makes itself";
}

TEST(RoutineHost, WaitAndExecuteRunsTheActionOnceTheConditionFails) {
    testing_support::TestWorld world;
    testing_support::MakeService(&SceneServices::routine, "Routine");
    int ran = 0;
    // The condition means "keep waiting": the action runs when it returns false, not when it turns
    // true.
    Routine::WaitAndExecute([] { return false; }, [&] { ++ran; });
    EXPECT_EQ(ran, 1) << "false at the start: within the call";

    bool busy = true;
    Routine::WaitAndExecute([&] { return busy; }, [&] { ++ran; });
    world.Frames(3);
    EXPECT_EQ(ran, 1);
    busy = false;
    world.Frames(1);
    EXPECT_EQ(ran, 2);
    Routine::WaitAndExecute([] { return false; }, nullptr);  // no action: fine
}

TEST(WaitValue, EndsAfterItsGameTimeOrAtATap) {
    testing_support::TestWorld world;
    Wait wait(0.5f);
    EXPECT_FALSE(wait.IsDone());
    // At half speed 0.6 s passes as 0.3 s of game time, short of 0.5; another 0.5 s brings it to
    // 0.55.
    world->time.timeScale = 0.5f;
    world.Seconds(0.6);
    EXPECT_FALSE(wait.IsDone()) << "game time, not real time";
    world.Seconds(0.5);
    EXPECT_TRUE(wait.IsDone());

    bool tapped = false;
    Wait::SetClickSource([&] { return tapped; });
    // No time passes from here on, so the 100 seconds cannot run out and only the click source can
    // end this wait.
    Wait tap(100);
    EXPECT_FALSE(tap.IsDone());
    tapped = true;
    EXPECT_TRUE(tap.IsDone());
}
