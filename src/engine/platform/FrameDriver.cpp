/*
 * Takes a frame from its length to the wait after it: BeginFrame picks the length, Step records
 * and runs it, and EndFrame returns the wait for the caller to sleep. Step and EndFrame share
 * `due`: Step moves it on in a real-time replay, EndFrame under a frame-rate cap. EndFrame
 * therefore has to follow Step.
 */
#include "engine/platform/FrameDriver.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/AppPolicy.h"
#include "engine/platform/Display.h"
#include "engine/platform/RealClock.h"
#include "engine/platform/ReplayRecorder.h"

namespace engine {

FrameDriver::FrameDriver(World& world, const Options& options)
    : world(world), options(options), replay(options.replay) {}

void FrameDriver::SendFocus(bool hasFocus) {
    // Dropping the platform's event leaves `focused` as it was and keeps the recorded events the
    // only ones the World sees.
    if (replay) return;
    focused = hasFocus;
    if (options.recorder) options.recorder->NoteFocus(hasFocus);
    world.SendApplicationFocus(hasFocus);
}

void FrameDriver::SendPause(bool paused) {
    if (replay) return;
    if (options.recorder) options.recorder->NotePause(paused);
    world.SendApplicationPause(paused);
}

void FrameDriver::NoteDesktop(int width, int height, int refreshRate) {
    if (options.recorder) options.recorder->NoteDesktop(width, height, refreshRate);
}

bool FrameDriver::Paused() const { return !focused && !AppPolicy::Of(world).runInBackground && !replay; }

std::optional<double> FrameDriver::BeginFrame(double measuredDt) {
    if (!replay) return measuredDt;
    if (replayFrame >= replay->frames.size()) return std::nullopt;
    const ReplayFrame& frame = replay->frames[replayFrame++];
    ApplyReplayFrame(world, frame, options.onAction);
    return frame.dt;
}

void FrameDriver::Step(double dt) {
    if (options.recorder) options.recorder->WriteFrame(dt);
    world.Step(dt);
    if (replay && options.realTime) {
        // The recorded length, at the recorded pace.
        RealClock& clock = RealTime::Of(world);
        // The pace is counted from the end of the first step, so the time before it is not owed.
        if (!dueSet) due = clock.Now(), dueSet = true;
        due += dt;
    }
}

double FrameDriver::EndFrame() {
    RealClock& clock = RealTime::Of(world);
    const double now = clock.Now();
    if (replay) {
        if (!options.realTime) return 0;
        const double ahead = due - now;
        // A smaller lag stays in `due` and is made up by frames with no wait.
        if (ahead < -0.25) due = now;  // far behind: do not race to catch up
        return std::max(0.0, ahead);
    }
    // A plain frame-rate cap (targetFrameRate); ForceRenderRate paces inside the frame instead.
    const Display& display = Display::Of(world);
    if (!display.capsFrameRate()) {
        // Keeps `due` current, so a cap set later starts from the last frame.
        due = now;
        dueSet = true;
        return 0;
    }
    if (!dueSet) due = now, dueSet = true;
    // At 50 fps with `due` 10.00 and now 10.015, `due` becomes 10.02 and the wait 0.005 s. After a
    // stall to 10.5 it becomes 10.4, so at most 0.1 s is caught up.
    due = std::max(due + 1.0 / display.targetFrameRate, now - 0.1);
    return std::max(0.0, due - now);
}

void FrameDriver::FinishReplay() {
    if (replay) ApplyReplayEnd(world, *replay, options.onAction);
}

}  // namespace engine
