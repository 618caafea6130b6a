// The frame pacer's grid of due times, on a clock whose sleeps and spins only move its time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FramePacer.h"
#include "engine/platform/RealClock.h"

using namespace engine;

namespace {
// Sleeps wake `oversleep` seconds late, as real ones do; spinning lands on the due time.
class FakeClock final : public RealClock {
public:
    double now = 10;
    double oversleep = 0.0004;
    std::vector<double> sleeps;  // seconds
    double Now() const override { return now; }
    void SleepMilliseconds(int ms) override { SleepSeconds(ms / 1000.0); }
    void SleepSeconds(double seconds) override {
        sleeps.push_back(seconds);
        now += seconds + oversleep;
    }
    void SpinUntil(double t) override { now = std::max(now, t); }
};
}  // namespace

TEST(FramePacer, FramesEndOnAFixedGridSleepingAllButTheLastMillisecond) {
    FakeClock clock;
    FramePacer pacer(clock);
    pacer.Start();
    std::vector<double> ends;
    for (int frame = 0; frame < 5; ++frame) {
        clock.now += 0.004;  // the frame's work
        const FramePacer::Wait w = pacer.EndFrame(50);
        ends.push_back(clock.now);
        EXPECT_TRUE(w.spun);
        // 20 ms period, 4 ms of work: 16 ms left, sleep 15, wake 0.4 late, spin the last 0.6.
        EXPECT_EQ(w.sleptMilliseconds, 15);
        EXPECT_NEAR(clock.sleeps.back(), 0.015, 1e-9);
    }
    for (size_t i = 0; i < ends.size(); ++i) EXPECT_NEAR(ends[i], 10 + 0.02 * double(i + 1), 1e-9);
}

TEST(FramePacer, ALateFrameDoesNotMoveTheGrid) {
    FakeClock clock;
    FramePacer pacer(clock);
    pacer.Start();
    clock.now += 0.004;
    pacer.EndFrame(50);  // ends at 10.02
    clock.now += 0.060;  // one long frame: 10.08, three periods late
    const FramePacer::Wait late = pacer.EndFrame(50);
    EXPECT_FALSE(late.spun);
    EXPECT_EQ(late.sleptMilliseconds, 0);
    EXPECT_NEAR(late.dueTime, 10.04, 1e-9);
    // The next frames (due 10.06, 10.08) do not wait; the one due at 10.10 does.
    std::vector<bool> waited;
    for (int frame = 0; frame < 3; ++frame) {
        clock.now += 0.001;
        waited.push_back(pacer.EndFrame(50).spun);
    }
    EXPECT_EQ(waited, (std::vector<bool>{false, false, true}));
    EXPECT_NEAR(clock.now, 10.10, 1e-9) << "back on the grid";
}

TEST(FramePacer, ARateChangeCountsFromTheNextDueTimeAndNoRateDoesNotWait) {
    FakeClock clock;
    FramePacer pacer(clock);
    pacer.Start();
    pacer.EndFrame(50);
    EXPECT_NEAR(clock.now, 10.02, 1e-9);
    pacer.EndFrame(25);
    EXPECT_NEAR(clock.now, 10.06, 1e-9);
    const double before = clock.now;
    const FramePacer::Wait none = pacer.EndFrame(0);
    EXPECT_EQ(clock.now, before);
    EXPECT_NEAR(none.dueTime, 10.06, 1e-9);
    EXPECT_TRUE(clock.sleeps.size() == 2u);
}

// A clock that can only sleep whole milliseconds still ends frames on the grid: it sleeps the
// whole milliseconds of the wait less the margin and spins the rest.
TEST(FramePacer, AClockOfWholeMillisecondsSleepsThoseAndSpinsTheRest) {
    class Coarse final : public RealClock {
    public:
        double now = 10;
        std::vector<int> sleeps;
        double Now() const override { return now; }
        void SleepMilliseconds(int ms) override {
            sleeps.push_back(ms);
            now += ms / 1000.0;
        }
        void SpinUntil(double t) override { now = std::max(now, t); }
    } clock;
    FramePacer pacer(clock);
    pacer.Start();
    clock.now += 0.0043;
    pacer.EndFrame(60);  // 16.67 ms period: 12.37 ms left, 11.37 to sleep, 11 of them whole
    EXPECT_EQ(clock.sleeps, std::vector<int>{11});
    EXPECT_NEAR(clock.now, 10 + 1.0 / 60, 1e-9);
}

TEST(SystemClock, SpinsToTheDueTimeAndNeverRunsBackwards) {
    SystemClock clock;
    const double start = clock.Now();
    clock.SpinUntil(start + 0.002);
    EXPECT_GE(clock.Now(), start + 0.002);
}
