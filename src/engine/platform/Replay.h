#pragma once
// A recorded run: how it started (the seed, the device's language, the calendar, the screen,
// the key-value store's entries) and, frame by frame, the frame's length and everything the
// platform handed the World before stepping it (input feeds, focus and pause). Stepping a fresh
// World from the same start with the same frames gives the same run, frame for frame: in the
// window (`tosspan --replay`) or headless (`tosspan-sim play --replay`). Format, one JSON object
// per line: docs/replay-format.md.
//
//     std::string error;
//     auto replay = engine::Replay::Load("bug.replay", &error);
//     engine::World world({.seed = replay->header.seed, .dataDir = emptyFolder});
//     engine::ApplyReplayStart(world, replay->header);
//     for (const engine::ReplayFrame& frame : replay->frames) {
//         engine::ApplyReplayFrame(world, frame);
//         world.Step(frame.dt);
//     }
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputFeed.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

class World;

struct ReplayHeader {
    // The format's version; a reader refuses others.
    static constexpr int kVersion = 1;

    uint32_t seed = 1;
    // What the device reported as its language ("en", "ja", ...; "" unknown).
    std::string language;
    // The calendar at the start, UTC, in 100 ns ticks since 0001-01-01 (the driver makes the
    // game's wall clock follow the World's unscaled time from there).
    int64_t calendarTicks = 0;
    // The screen at the start (pixels) and its dots per inch.
    glm::vec2 screen{540, 960};
    float dpi = 96;
    // The World's clamp on a frame's length.
    float maximumDeltaTime = 1.0f / 3.0f;
    // The World's key-value store at the start, ordered by key.
    std::vector<std::pair<std::string, StoreEntry>> store;
};

struct ReplayEvent {
    enum class Kind {
        Input,  // `input` was fed to Input
        Focus,  // the application gained (`value` true) or lost the focus
        Pause,  // the application went to the background (`value` true) or came back
        Desktop,  // the desktop's mode became `desktop` (Display::screenMode)
        Action,   // the driver did `action` (what it means is the driver's; see ApplyReplayFrame)
    };
    Kind kind = Kind::Input;
    InputFeed input;
    bool value = false;
    int desktop[3] = {0, 0, 0};  // width, height (pixels), refresh rate (Hz, 0 unknown)
    std::string action;
};

struct ReplayFrame {
    // The frame's length as handed to World::Step (before the World's clamp), seconds.
    double dt = 0;
    // In the order they happened, all before the frame's step.
    std::vector<ReplayEvent> events;
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;
    // What happened after the last frame, before the run ended (a driver's last action).
    std::vector<ReplayEvent> end;

    // Reads a replay; nothing, with `error` naming the line and what is wrong, when it is not
    // one. A last line cut short (a recording that ended with its program) is dropped.
    static std::optional<Replay> Parse(const std::string& text, std::string* error = nullptr);
    static std::optional<Replay> Load(const std::string& path, std::string* error = nullptr);

    // The lines of the format (without the line feed).
    static std::string HeaderLine(const ReplayHeader& header);
    static std::string FrameLine(const ReplayFrame& frame);
    static std::string EndLine(const std::vector<ReplayEvent>& events);

    // The screen size the run had at its first frame: the first screen feed, else the header's.
    glm::vec2 FirstScreen() const;
};

// What a recording's header can take from a running World: its language override or the
// platform's answer, its Input's screen, its clamp and its store's entries. The seed and the
// calendar are the driver's.
ReplayHeader CaptureReplayStart(World& world);
// Prepares a fresh World for a replay: the language override, the clamp, and the store's
// entries replaced by the header's (flushed). The World must be current.
void ApplyReplayStart(World& world, const ReplayHeader& header);
// What a driver does again for a recorded action (the headless player's autopilot steps).
using ReplayActionHandler = std::function<void(const std::string& action)>;
// Hands the World what the frame recorded (Input feeds, focus and pause events, the desktop's
// mode), in order; actions go to `onAction` (without one they are skipped).
void ApplyReplayFrame(World& world, const ReplayFrame& frame, const ReplayActionHandler& onAction = {});
// The same for what came after the last frame.
void ApplyReplayEnd(World& world, const Replay& replay, const ReplayActionHandler& onAction = {});

}  // namespace engine
