#include "engine/platform/FramePacer.h"

#include <cmath>

namespace engine {

FramePacer::Wait FramePacer::EndFrame(float framesPerSecond) {
    Wait wait;
    wait.startedAt = clock.Now();
    if (!(framesPerSecond > 0)) {
        wait.dueTime = dueTime;
        return wait;
    }
    dueTime += 1.0 / double(framesPerSecond);
    wait.dueTime = dueTime;
    const double sleepSeconds = dueTime - wait.startedAt - kSpinSeconds;
    if (sleepSeconds > 0) {
        // (the nanosecond keeps 15 ms from reading as 14.999... and rounding down a whole one)
        wait.sleptMilliseconds = int(std::floor(sleepSeconds * 1000.0 + 1e-6));
        clock.SleepSeconds(sleepSeconds);
    }
    if (wait.startedAt < dueTime) {
        clock.SpinUntil(dueTime);
        wait.spun = true;
    }
    return wait;
}

}  // namespace engine
