#pragma once
// Records a run as a replay (Replay.h, docs/replay-format.md): the header at once, then one line
// per frame, written before the frame is stepped and flushed, so a recording of a run that
// crashes holds the frame it crashed in. It listens to the World's Input feeds from the moment it
// starts, those made between frames only: what the game feeds itself while a frame runs (the
// automatic mode's hand) it feeds again in the replay. The driver tells it the application
// events it sends and its own actions, and calls WriteFrame right before each World::Step.
//
//     auto recorder = engine::ReplayRecorder::Start(world, "run.replay", header, &error);
//     ...   // each frame: feed Input, then
//     recorder->WriteFrame(dt);
//     world.Step(dt);
#include <cstdio>
#include <memory>
#include <string>

#include "engine/platform/Replay.h"

namespace engine {

class World;

class ReplayRecorder {
public:
    // Opens `path` (replacing it) and writes `header`. Null, with `error`, when the file cannot
    // be written.
    static std::unique_ptr<ReplayRecorder> Start(World& world, const std::string& path, const ReplayHeader& header,
                                                 std::string* error = nullptr);
    // Stops listening, writes what was noted after the last frame (an end line) and closes the
    // file.
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // The application events the driver sends the World, in their place among the feeds.
    void NoteFocus(bool hasFocus);
    void NotePause(bool paused);
    void NoteDesktop(int width, int height, int refreshRate);
    // Something the driver did that its replay must do again at this point (ApplyReplayFrame's
    // handler gets the text back).
    void NoteAction(std::string action);
    // Writes the frame about to be stepped: `dt` and everything fed since the last one.
    void WriteFrame(double dt);

    // Frames written so far.
    int frameCount() const { return frames; }
    // False once a write failed (the disk is full, say); `error()` says what. Nothing more is
    // written then, and the run goes on.
    bool ok() const { return file != nullptr; }
    const std::string& error() const { return problem; }

private:
    ReplayRecorder(World& world, std::FILE* file, std::string path);
    void Fail(const std::string& why);

    World& world;
    std::FILE* file;
    std::string path;
    ReplayFrame pending;
    int frames = 0;
    std::string problem;
};

}  // namespace engine
