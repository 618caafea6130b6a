/*
 * Runs coroutines inside a TestWorld, one simulated frame at a time, and checks in which frame a
 * step lands. The helper routines report to the test through references, as strings in a Trace or
 * as a count of destroyed locals, so progress and clean-up can be seen from outside. The frame
 * count starts at 0 with a new world and rises by one per simulated frame, which is where the
 * numbers in the expectations come from. Most routines belong to a Host component, which ties
 * their life to its object. The last test covers calls delayed by name on the same component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

struct Host : Component {};

// Records steps as "<name>:<frame>" so tests can check what ran when.
struct Trace {
    std::vector<std::string> steps;
    // The frame number is read at the moment of the call from the current world, so one routine's
    // marks carry different numbers as it is resumed.
    void Mark(const std::string& what) {
        steps.push_back(what + ":" + std::to_string(World::Current().time.frameCount));
    }
};

// Suspends `waits` times and so leaves waits + 1 marks: with "c" and 2 they are c0, c1 and c2, one
// frame apart. The name is taken by value because the coroutine outlives the call expression; the
// Trace is a reference and must outlive the routine.
Routine Counting(Trace& t, std::string name, int waits) {
    t.Mark(name + "0");
    for (int i = 1; i <= waits; ++i) {
        co_await NextFrame();
        t.Mark(name + std::to_string(i));
    }
}

Routine Inner(Trace& t) {
    t.Mark("inner-start");
    co_await NextFrame();
    t.Mark("inner-end");
}

// Has no frame wait of its own. The frames it spans come from the two Inner runs, so its marks
// show when a finished inner routine hands control back.
Routine Outer(Trace& t) {
    t.Mark("outer-start");
    co_await Inner(t);
    t.Mark("outer-after");
    co_await Inner(t);
    t.Mark("outer-end");
}

struct Guard {
    explicit Guard(int& destroyed) : destroyed(destroyed) {}
    ~Guard() { ++destroyed; }
    int& destroyed;
};

// The guard lives in the coroutine's frame and the loop has no exit, so `destroyed` rises only
// when a suspended routine is torn down from outside.
Routine WaitsForever(int& destroyed) {
    Guard guard(destroyed);
    while (true) co_await NextFrame();
}

}  // namespace

TEST(Routine, FirstStepRunsAtOnceThenOnePerFrame) {
    TestWorld world;
    world.Frames(1);
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    Trace t;
    // StartRoutine runs the body up to its first co_await before it returns, hence a mark in frame
    // 1 with no further frame simulated.
    host->StartRoutine("count", Counting(t, "c", 2));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"c0:1"}));
    // Two frames would be enough for c1 and c2; the third shows that a finished routine adds
    // nothing more.
    world.Frames(3);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"c0:1", "c1:2", "c2:3"}));
    EXPECT_FALSE(host->IsRunning("count"));
}

TEST(Routine, NestedRoutineStartsAtOnceAndOuterResumesWhenItEnds) {
    TestWorld world;
    world.Frames(1);
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    Trace t;
    host->StartRoutine("outer", Outer(t));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"outer-start:1", "inner-start:1"}));
    // In frame 2 the first Inner ends, Outer resumes and the second Inner starts, all in one
    // frame. Nesting costs no extra frame.
    world.Frames(2);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"outer-start:1", "inner-start:1", "inner-end:2", "outer-after:2",
                                                 "inner-start:2", "inner-end:3", "outer-end:3"}));
}

TEST(Routine, ScaledAndUnscaledSecondsFollowTheirClocks) {
    TestWorld world;
    world->time.timeScale = 0.5f;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int scaledFrame = 0, realFrame = 0;
    // The lambda captures nothing and takes its target as a parameter. Captures would live in the
    // temporary lambda object, gone after this statement, while parameters are kept in the
    // coroutine's own frame.
    host->StartRoutine("scaled", [](int& f) -> Routine {
        co_await Seconds(0.5);
        f = World::Current().time.frameCount;
    }(scaledFrame));
    host->StartRoutine("real", [](int& f) -> Routine {
        co_await RealSeconds(0.5);
        f = World::Current().time.frameCount;
    }(realFrame));
    world.Frames(120, 0.1);
    EXPECT_EQ(realFrame, 5);     // 5 x 0.1 s of real time
    EXPECT_EQ(scaledFrame, 10);  // 10 x 0.05 s of game time
}

TEST(Routine, PredicateAndEndOfFrameWaits) {
    TestWorld world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    bool open = false;
    int opened = 0;
    host->StartRoutine("until", [](bool& o, int& at) -> Routine {
        co_await Until([&o] { return o; });
        at = World::Current().time.frameCount;
    }(open, opened));
    world.Frames(3);
    EXPECT_EQ(opened, 0);
    open = true;
    // The condition became true between frames, so frame 4 is the first to find it open.
    world.Frames(1);
    EXPECT_EQ(opened, 4);

    std::vector<int> order;
    int hook = world->AddHook(FramePhase::Render, [&] { order.push_back(1); });
    host->StartRoutine("eof", [](std::vector<int>& o) -> Routine {
        co_await EndOfFrame();
        o.push_back(2);
    }(order));
    world.Frames(1);
    // `order` is declared after the world and so is destroyed before it; the hook that refers to
    // it must not stay registered.
    world->RemoveHook(hook);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));  // after rendering, same frame
}

TEST(Routine, RestartByNameStopsTheRunningOne) {
    TestWorld world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int destroyed = 0;
    host->StartRoutine("loop", WaitsForever(destroyed));
    host->RestartRoutine("loop", WaitsForever(destroyed));
    EXPECT_EQ(destroyed, 1);  // the first one's locals were cleaned up
    EXPECT_EQ(world->routines.LiveCount(), 1u);
    host->StopRoutine("loop");
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(host->IsRunning("loop"));
}

TEST(Routine, DeactivationAndDestructionEndSuspendedRoutines) {
    TestWorld world;
    int destroyed = 0;
    auto* a = GameObject::Create("a")->AddComponent<Host>();
    auto* parent = GameObject::Create("parent");
    auto* b = GameObject::Create("b", &parent->transform())->AddComponent<Host>();
    a->StartRoutine("loop", WaitsForever(destroyed));
    b->StartRoutine("loop", WaitsForever(destroyed));
    // Both routines get resumed and suspended again, so the test ends them in mid-loop rather than
    // at their first wait.
    world.Frames(2);

    parent->SetActive(false);  // deactivating an ancestor ends the child's routines
    EXPECT_EQ(destroyed, 1);
    parent->SetActive(true);
    EXPECT_FALSE(b->IsRunning("loop"));

    Destroy(&a->gameObject());
    EXPECT_EQ(destroyed, 1);   // takes effect at the end of the frame
    world.Frames(1);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(world->routines.LiveCount(), 0u);
}

TEST(Routine, StartingOnAnInactiveObjectLogsAndDoesNothing) {
    TestWorld world;
    LogCapture log;
    auto* go = GameObject::Create("sleeper");
    auto* host = go->AddComponent<Host>();
    go->SetActive(false);
    Trace t;
    // The argument is evaluated before StartRoutine is entered, so the empty trace also shows that
    // merely calling a routine function runs none of its body.
    auto handle = host->StartRoutine("count", Counting(t, "c", 1));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(t.steps.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST(Routine, StoppingItselfEndsAtTheNextWait) {
    TestWorld world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int steps = 0;
    // A coroutine cannot be destroyed while it is executing, so the stop takes hold only when
    // control reaches the next co_await. That gives 2 steps, not 1 or 3.
    host->StartRoutine("self", [](Host* h, int& s) -> Routine {
        ++s;
        h->gameObject().SetActive(false);  // stops this very routine
        ++s;                               // still runs: we are mid-step
        co_await NextFrame();
        ++s;                               // never reached
    }(host, steps));
    world.Frames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(world->routines.LiveCount(), 0u);
}

TEST(Routine, FreeStandingRoutineOutlivesItsCaller) {
    TestWorld world;
    auto* caller = GameObject::Create("caller");
    int finished = 0;
    // Run ties the routine to no component, so destroying an object cannot end it. The two waits
    // finish in frame 2 and the third frame is slack.
    auto handle = Routine::Run([](int& f) -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        ++f;
    }(finished));
    Destroy(caller);
    world.Frames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, WaitingOnAStartedRoutineHandle) {
    TestWorld world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    Trace t;
    auto worker = host->StartRoutine("worker", Counting(t, "w", 2));
    // The handle is passed by value, so the coroutine keeps its own copy across suspensions.
    host->StartRoutine("watcher", [](Trace& tr, RoutineHandle h) -> Routine {
        co_await h;
        tr.Mark("watched");
    }(t, worker));
    world.Frames(4);
    EXPECT_EQ(t.steps.back(), "watched:2");  // worker ends in frame 2, before the watcher is looked at
}

TEST(Routine, ExceptionIsLoggedWithNameAndTheFrameGoesOn) {
    TestWorld world;
    LogCapture log;
    auto* host = GameObject::Create("pan")->AddComponent<Host>();
    host->StartRoutine("CR_Broken", []() -> Routine {
        // Waiting first makes the exception leave the routine during a world frame rather than
        // inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("oil spilled");
    }());
    world.Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CR_Broken on pan failed: oil spilled"));
    EXPECT_EQ(world->routines.LiveCount(), 0u);
}

TEST(DelayedCall, InvokeAfterScaledSecondsAndCancel) {
    TestWorld world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int called = 0;
    host->Invoke("Ring", 0.5f, [&] { ++called; });
    // Adds 10 instead of 1 so that the total tells which call ran: 1 for Ring alone, 11 for both.
    host->Invoke("Other", 0.5f, [&] { called += 10; });
    EXPECT_TRUE(host->IsInvoking("Ring"));
    host->CancelInvoke("Other");
    // The 29 and then 31 frames bracket the due time with a frame of slack, so rounding in the
    // summed time steps cannot decide the result.
    world.Frames(29);
    EXPECT_EQ(called, 0);
    world.Frames(2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(host->IsInvoking("Ring"));
}
