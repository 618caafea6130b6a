/*
 * Gathers input feeds and the driver's notes in one event list, `pending`, so their order among
 * each other is kept. WriteFrame turns that list and the frame time into one line of text and
 * empties it for the next frame. The destructor writes whatever came after the last frame. `file`
 * also serves as the state: it turns null at the first failed frame write, and the run continues
 * without recording.
 */
#include "engine/platform/ReplayRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

std::unique_ptr<ReplayRecorder> ReplayRecorder::Start(World& world, const std::string& path,
                                                      const ReplayHeader& header, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    const std::string line = Replay::HeaderLine(header) + "\n";
    // fwrite may only fill the buffer, so the flush makes a full disk show up here instead of at
    // the first frame.
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fflush(file) != 0) {
        // The reason is read before fclose, which may change errno.
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        std::fclose(file);
        return nullptr;
    }
    return std::unique_ptr<ReplayRecorder>(new ReplayRecorder(world, file, path));
}

ReplayRecorder::ReplayRecorder(World& w, std::FILE* f, std::string p) : world(w), file(f), path(std::move(p)) {
    // The listener captures `this`, so the destructor has to take it off before the recorder is
    // gone.
    world.registry.Get<Input>().SetFeedListener([this](const InputFeed& feed) {
        // Fed while a frame runs (the automatic mode's hand, in the frame's Input phase): the
        // game feeds it again when replayed.
        if (world.IsStepping()) return;
        ReplayEvent e;
        e.kind = ReplayEvent::Kind::Input;
        e.input = feed;
        pending.events.push_back(std::move(e));
    });
}

ReplayRecorder::~ReplayRecorder() {
    if (Input* input = world.registry.Find<Input>()) input->SetFeedListener({});
    // After Fail the file is already closed, and events still pending are dropped.
    if (!file) return;
    if (!pending.events.empty()) {
        const std::string line = Replay::EndLine(pending.events) + "\n";
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size())
            Log::Error("the recording " + path + " lost its last line: " + std::strerror(errno));
    }
    std::fclose(file);
}

void ReplayRecorder::NoteAction(std::string action) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Action;
    e.action = std::move(action);
    pending.events.push_back(std::move(e));
}

void ReplayRecorder::NoteFocus(bool hasFocus) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Focus;
    e.value = hasFocus;
    pending.events.push_back(std::move(e));
}

void ReplayRecorder::NotePause(bool paused) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Pause;
    e.value = paused;
    pending.events.push_back(std::move(e));
}

void ReplayRecorder::NoteDesktop(int width, int height, int refreshRate) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Desktop;
    e.desktop[0] = width;
    e.desktop[1] = height;
    e.desktop[2] = refreshRate;
    pending.events.push_back(std::move(e));
}

void ReplayRecorder::WriteFrame(double dt) {
    pending.dt = dt;
    if (file) {
        const std::string line = Replay::FrameLine(pending) + "\n";
        // Flushed every frame: a crash keeps everything up to the frame it happened in.
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fflush(file) != 0)
            Fail(std::strerror(errno));
        else
            ++frames;
    }
    // Cleared even when there is no file, or the events of a stopped recording would pile up for
    // the rest of the run.
    pending.events.clear();
}

void ReplayRecorder::Fail(const std::string& why) {
    // `frames` counts complete lines only: after 41 written frames the failure is reported at
    // frame 42.
    problem = "the recording " + path + " stopped at frame " + std::to_string(frames + 1) + ": " + why;
    Log::Error(problem);
    std::fclose(file);
    file = nullptr;
}

}  // namespace engine
