#pragma once
// What every driver of the game's frames shares: the window's loop, the browser's animation
// frames and the headless play-script runner all step the World through one FrameDriver. It owns
// the frame's length (measured, or the recorded one while replaying), record and replay, the
// application's focus and pause, and the wait between frames (a replay's recorded pace and the
// plain frame-rate cap). A driver differs only in where the input and the frame's time come from.
//
//   FrameDriver driver(world, {.recorder = ..., .replay = ...});
//   while (auto dt = driver.BeginFrame(measured)) { ...; driver.Step(*dt); ...; driver.EndFrame(); }
#include <optional>

#include "engine/platform/Replay.h"

namespace engine {

class World;
class ReplayRecorder;

class FrameDriver {
public:
    struct Options {
        // Every frame's length and input go to it, with the focus, pause and desktop events.
        ReplayRecorder* recorder = nullptr;
        // Every frame's length and input come from here; the platform's input, focus and pause
        // are ignored; the frames run out after the last recorded one.
        const Replay* replay = nullptr;
        // Replays at the recorded pace in real time (a window); headless replays run flat out.
        bool realTime = false;
        // What a driver does again for a recorded action (the headless autopilot's steps).
        ReplayActionHandler onAction;
    };

    FrameDriver(World& world, const Options& options);

    bool replaying() const { return replay != nullptr; }
    ReplayRecorder* recorder() const { return options.recorder; }

    // The platform's application events (recorded; ignored while replaying, which has its own).
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void NoteDesktop(int width, int height, int refreshRate);
    // Frames wait while the application is unfocused, unless the game runs in the background
    // (AppPolicy) or a replay plays.
    bool Paused() const;

    // Starts a frame whose measured length is `measuredDt`: returns the length to step, which is
    // the recorded one while replaying (the recorded input, focus and pause are handed to the
    // World first); none once a replay has run out.
    std::optional<double> BeginFrame(double measuredDt);
    // Records the frame (when recording) and steps the World.
    void Step(double dt);
    // How long to wait before the next frame, real seconds (0: go on at once): a replay's
    // recorded pace with `realTime`, else the Display's plain frame-rate cap.
    double EndFrame();
    // After the last frame of a replay: what came after it (its end actions).
    void FinishReplay();

private:
    World& world;
    Options options;
    const Replay* replay;
    size_t replayFrame = 0;
    bool focused = true;  // until the platform says otherwise
    double due = 0;       // the next frame's due time on the real clock (pace or cap)
    bool dueSet = false;
};

}  // namespace engine
