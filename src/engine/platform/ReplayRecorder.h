#pragma once
// Records a run as a replay (Replay.h, docs/replay-format.md): the header at once, then one line
// per frame, written before the frame is stepped and flushed, so a recording of a run that
// crashes holds the frame it crashed in. It listens to the World's Input feeds from the moment it
// starts; the driver tells it the application events it sends and calls WriteFrame right before
// each World::Step.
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
    // Stops listening and closes the file.
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // The application events the driver sends the World, in their place among the feeds.
    void NoteFocus(bool hasFocus);
    void NotePause(bool paused);
    void NoteDesktop(int width, int height, int refreshRate);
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
