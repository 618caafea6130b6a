#pragma once
// The window's command line:
//   tosspan [--frames N] [--size WxH] [--screenshot OUT.png] [--sandbox] [--record FILE] [--unpaced]
//   tosspan --replay FILE [--frames N] [--screenshot OUT.png] [--unpaced]
//   tosspan --help | --version
// --help and --version print to stdout and end the program with 0; a wrong argument prints
// the usage to stderr and ends it with 2.
#include <optional>
#include <string>

#include "engine/platform/App.h"

struct CommandLine {
    engine::AppOptions options;  // maxFrames (--frames), width and height (--size), fixedStep (--unpaced)
    std::string screenshot;      // --screenshot: the last frame is saved there before quitting
    bool sandbox = false;        // --sandbox: developers' free play on the main scene
    std::string record;          // --record: the run is recorded there as a replay
    std::string replay;          // --replay: a recorded run is played back instead of the devices
    // Set when the program is to end at once with this status (its text is printed already).
    std::optional<int> exitStatus;

    static CommandLine Parse(int argc, char** argv);
};
