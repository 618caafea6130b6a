#pragma once
// Ends frames on a fixed grid of due times: start + k / rate seconds of real time. At the end of
// each frame the next due time is taken; the pacer sleeps for all of the wait but its last
// millisecond (RealClock::SleepSeconds, which wakes within tens of microseconds on Linux), then
// spins to the due time itself: the frame ends within a few microseconds of its due time while
// the thread is busy for about a millisecond of each frame, not for the whole wait. The grid
// never moves: after a late frame the following frames end at once until they are back on it,
// so the frame count over any long span matches the rate.
//
// The margin was 10 ms once, from the days of sleeps that only kept whole milliseconds and
// woke late by several; at 60 fps it kept the main thread spinning 60 % of the time.
#include "engine/platform/RealClock.h"

namespace engine {

class FramePacer {
public:
    // The stretch left to spinning, seconds: more than a sleep's usual lateness.
    static constexpr double kSpinSeconds = 0.001;

    explicit FramePacer(RealClock& clock) : clock(clock) {}

    // The grid starts now (the first due time is one period from now).
    void Start() { dueTime = clock.Now(); }

    // What one EndFrame did.
    struct Wait {
        double dueTime = 0;       // the frame's due time, clock seconds
        double startedAt = 0;     // Now() when EndFrame was called
        int sleptMilliseconds = 0;  // the sleep asked for, whole milliseconds (rounded down)
        bool spun = false;        // false for a late frame, which returns at once
    };
    // Advances the due time by 1 / `framesPerSecond` and waits for it. A rate of 0 or less does
    // not wait (and leaves the grid where it was).
    Wait EndFrame(float framesPerSecond);

    // When the next frame is due (after EndFrame: the one just ended), clock seconds.
    double currentFrameTime() const { return dueTime; }
    void SetCurrentFrameTime(double seconds) { dueTime = seconds; }

private:
    RealClock& clock;
    double dueTime = 0;
};

}  // namespace engine
