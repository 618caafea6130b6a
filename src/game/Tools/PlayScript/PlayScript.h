#pragma once
// The whole game driven headless by a script, from launch: `tosspan-sim play SCRIPT.json`. The
// script's steps play the game through the same input layer a player uses (taps on named
// controls, drags, keys, typed text) for fixed-length frames, and every event of the game is
// printed as one JSON line; the last line is the final state. Format in docs/play-script.md.
// Same script, same data folder contents, same output, byte for byte.
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/Tools/Autopilot/HumanLimits.h"

namespace engine {
class World;
struct Replay;
}
struct GameEvent;

class PlayScript {
public:
    struct Step {
        enum class Kind { Frames, Seconds, Until, Tap, TapAt, Drag, Key, Text, Shot, Autopilot };
        Kind kind = Kind::Frames;
        int frames = 0;
        double seconds = 0;           // Seconds, Drag; the timeout of Until and Autopilot; a tap's hold
        std::string until;            // Until: the fields to match, as JSON text
        std::string name;             // Tap: the control; Key: the key; Text: the text; Shot: the file;
                                      // Autopilot: "attempt" or "all"
        int attempts = 5;             // Autopilot: attempts per stage before it is left
        glm::vec2 at{0};              // TapAt, viewport units
        std::vector<glm::vec2> path;  // Drag, viewport units
        std::vector<std::string> hold;  // Key: keys held down with it (a chord)
    };

    uint32_t seed = 1;
    double dt = 1.0 / 60.0;
    std::string language = "en";  // what the device reports as its language
    std::vector<Step> steps;

    // One game event of the current World as the JSON line a run prints (without the line feed);
    // the browser's ?events page prints the same lines.
    static std::string EventLine(const GameEvent& event);

    // Reads a script; none with `error` set when it is malformed.
    static std::optional<PlayScript> Parse(const std::string& jsonText, std::string* error = nullptr);
};

class PlayRunner {
public:
    struct Options {
        std::string dataDir;    // the game's data folder (must exist)
        std::string shotsDir;   // empty: no drawing at all
        int width = 540, height = 960;
        std::string assetFolder;  // empty: the default
        // Registers the scenes and loads the first one (the game's start-up by default).
        std::function<void(engine::World&)> launch;
        // Every event as it is told (before it is printed); with `quiet` nothing is printed,
        // not even the final line.
        std::function<void(const GameEvent&)> onEvent;
        bool quiet = false;
        // Records the run as a replay into this file (none: no recording).
        std::string recordPath;
        // For the autopilot steps: only these stages, in this order (empty: all), and a
        // person's limits (tosspan-sim autopilot --stages, --human).
        std::vector<std::string> autopilotStages;
        HumanLimits autopilotHuman;
    };

    // Exit statuses of a run.
    static constexpr int kOk = 0, kStepFailed = 3;

    // Runs the script in a fresh World and writes the lines to `out`. Returns kOk after the last
    // step, or kStepFailed with `error` set when a step could not be done (a timeout, a control
    // that is missing, hidden or covered, a picture that could not be saved).
    static int Run(const PlayScript& script, const Options& options, std::ostream& out, std::string* error);
    // Plays a recorded run back, frame for frame, and writes the same lines the recorded run
    // gave (a recording made in the window gives the game's events of that session). The data
    // folder gets the recorded store first; the screen is the recorded one; with a shots folder
    // the last frame is saved as "last.png". Returns kOk, or kStepFailed with `error` set.
    static int Replay(const engine::Replay& replay, const Options& options, std::ostream& out, std::string* error);
};
