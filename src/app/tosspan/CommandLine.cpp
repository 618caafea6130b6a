/*
 * Reads the arguments once from left to right into a CommandLine, then checks the options against
 * each other when all are known. The caller learns from exitStatus whether to go on: unset means
 * run, 0 follows the help or version text, 2 follows a refusal. The first problem ends the
 * parsing, so arguments after it are not looked at. The number readers report by return value,
 * which lets Parse quote the refused text.
 */
#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/core/AssetPaths.h"

namespace {

constexpr const char* kUsage =
    "usage: tosspan [--frames N] [--size WxH] [--screenshot OUT.png] [--sandbox] [--record FILE] [--unpaced]\n"
    "       tosspan --replay FILE [--frames N] [--screenshot OUT.png] [--unpaced]\n"
    "       tosspan --help | --version\n";

constexpr const char* kHelp =
    "Tosspan: toss and flip food in a frying pan.\n"
    "\n"
    "Drag with the mouse (or a finger) to move the pan; a quick jerk tosses the food. F11 switches\n"
    "full screen, Escape quits.\n"
    "\n"
    "  --frames N          quit after N frames\n"
    "  --size WxH          the window's size at start, in pixels (default 540x960)\n"
    "  --screenshot F.png  save the last frame to F.png before quitting (with --frames)\n"
    "  --sandbox           developers' free play: number keys drop foods, R resets, F the fire\n"
    "  --record FILE       record the session (each frame's length and input) as a replay\n"
    "  --replay FILE       play a recorded session back, frame for frame, on a copy of its\n"
    "                      save data in a temporary folder (your own saves are not touched)\n"
    "  --unpaced           each frame is 1/60 s of game time and the next follows at once (no\n"
    "                      frame cap, no pacing, a replay too): for tests and measurements\n"
    "  --help              this text\n"
    "  --version           the version and the asset folders in use\n"
    "\n"
    "The log of each run is in the data folder's logs/ (tosspan.log, the four runs before as\n"
    "tosspan.1.log to tosspan.4.log): attach it to a bug report, with a replay of the session\n"
    "(--record) when you can. The data folder is\n"
    "$TOSSPAN_DATA_DIR when set, else ~/.local/share/Tosspan/Tosspan.\n";

// A whole number from 1 to INT32_MAX, written as digits only.
bool ReadCount(const char* text, int& out) {
    if (!*text) return false;
    long long value = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
        value = value * 10 + (*c - '0');
        // Checked after each digit, so value cannot overflow the long long however long the text
        // is: "2147483648" stops here at its last digit.
        if (value > 2147483647LL) return false;
    }
    // Refuses "0" and "000". Leading zeros are otherwise accepted, so "007" gives 7. On every
    // refusal out keeps its old value.
    if (value < 1) return false;
    out = int(value);
    return true;
}

// Splits at the first 'x': "540x960" gives 540 and 960, while "1x2x3" fails because "2x3" is not
// all digits. Width is written before height is read, so after a failure the outputs may be half
// set and must not be used.
bool ReadSize(const char* text, int& width, int& height) {
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    const std::string w(text, x);
    return ReadCount(w.c_str(), width) && ReadCount(x + 1, height) && width <= 16384 && height <= 16384;
}

// Works on its own copy of the line and returns it, so Parse can print the reason and leave in one
// statement. Fields parsed before the problem stay set; exitStatus tells the caller to ignore
// them.
CommandLine Refuse(CommandLine line, const std::string& why) {
    std::fprintf(stderr, "tosspan: %s\n%s", why.c_str(), kUsage);
    line.exitStatus = 2;
    return line;
}

}  // namespace

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine line;
    // Needed for the replay check at the end: a --size equal to the default could not be told from
    // none by the numbers alone.
    bool sized = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but comes last matches no branch and ends in the final
        // else, hence "incomplete" in that message.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs("\n", stdout);
            std::fputs(kHelp, stdout);
            line.exitStatus = 0;
            return line;
        } else if (arg == "--version") {
            std::printf("tosspan %s\n", TOSSPAN_VERSION);
            std::string folders;
            for (const auto& root : engine::AssetRoots()) folders += (folders.empty() ? "" : ":") + root.string();
            std::printf("assets: %s\n", folders.empty() ? "(none found)" : folders.c_str());
            line.exitStatus = 0;
            return line;
        } else if (arg == "--frames" && hasValue) {
            // The increment consumes the value, so argv[i] in the refusal is the value and not the
            // option's name.
            if (!ReadCount(argv[++i], line.options.maxFrames))
                return Refuse(line, "--frames takes a whole number of frames from 1 up, not \"" + std::string(argv[i]) + "\"");
        } else if (arg == "--size" && hasValue) {
            sized = true;
            if (!ReadSize(argv[++i], line.options.width, line.options.height))
                return Refuse(line, "--size takes WIDTHxHEIGHT in pixels (1 to 16384 each), not \"" +
                                        std::string(argv[i]) + "\"");
        } else if (arg == "--sandbox") {
            line.sandbox = true;
        } else if (arg == "--unpaced") {
            // main takes a fixedStep above zero as the sign of an unpaced run and passes it on to
            // GameCallbacks, which then sets no frame cap.
            line.options.fixedStep = 1.0 / 60.0;
            line.options.vsync = false;
        } else if (arg == "--screenshot" && hasValue) {
            line.screenshot = argv[++i];
            // Found out before the window opens, not after the last frame.
            const std::filesystem::path folder = std::filesystem::path(line.screenshot).parent_path();
            std::error_code ec;
            // A bare name such as "shot.png" has an empty parent path and means the current
            // folder, so it passes. With the error code is_directory does not throw; a folder that
            // cannot be examined counts as not there.
            if (line.screenshot.empty() || (!folder.empty() && !std::filesystem::is_directory(folder, ec)))
                return Refuse(line, "--screenshot: the folder \"" + folder.string() + "\" does not exist");
        } else if (arg == "--record" && hasValue) {
            line.record = argv[++i];
            // An empty string stands for "not given" in the checks below and in main, so an empty
            // name must not get through.
            if (line.record.empty()) return Refuse(line, "--record needs a file");
        } else if (arg == "--replay" && hasValue) {
            line.replay = argv[++i];
            if (line.replay.empty()) return Refuse(line, "--replay needs a file");
        } else {
            return Refuse(line, "unknown or incomplete argument \"" + std::string(arg) + "\"");
        }
    }
    // These checks wait until the loop is over, so the order of the options makes no difference.
    if (!line.replay.empty() && !line.record.empty()) return Refuse(line, "--replay and --record do not go together");
    if ((!line.replay.empty() || !line.record.empty()) && line.sandbox)
        return Refuse(line, "--record and --replay are for the game, not the sandbox");
    // main overwrites width and height with the replay's first screen, so a size given here would
    // have no effect.
    if (!line.replay.empty() && sized) return Refuse(line, "a replay has the recorded window size");
    return line;
}
