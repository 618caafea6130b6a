// tosspan-sim play SCRIPT.json [--data DIR] [--shots DIR] [--size WxH] [--assets DIR] [--record FILE]
// tosspan-sim play --replay FILE [--data DIR] [--shots DIR] [--assets DIR]
// The whole game headless from launch, driven by a play script or by a recorded run; one JSON
// object per line (docs/play-script.md, docs/replay-format.md). Exit status: 0 after the last
// step, 1 for a malformed script or replay, 2 for bad arguments, 3 when a step fails.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Commands.h"
#include "engine/platform/Replay.h"
#include "game/Tools/PlayScript/PlayScript.h"

namespace {
constexpr const char* kUsage =
    "usage: tosspan-sim play SCRIPT.json [--data DIR] [--shots DIR] [--size WxH] [--assets DIR] [--record FILE]\n"
    "       tosspan-sim play --replay FILE [--data DIR] [--shots DIR] [--assets DIR]\n";

// Returns the exit status for bad arguments, so that a caller can print and leave in one
// statement. An empty `why` prints the usage lines alone.
int Usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "tosspan-sim play: %s\n", why.c_str());
    std::fprintf(stderr, "%s", kUsage);
    return 2;
}
}  // namespace

int RunPlay(int argc, char** argv) {
    std::string path, data, shots, assets, record, replayPath;
    bool sized = false;
    int width = 540, height = 960;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the flag and moves i onto it, so the loop's own ++i then steps
        // past it. False when the flag is the last argument or its value is empty.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return !into.empty();
        };
        if (arg == "--data") {
            if (!value(data)) return Usage("--data needs a folder");
        } else if (arg == "--shots") {
            if (!value(shots)) return Usage("--shots needs a folder");
        } else if (arg == "--assets") {
            if (!value(assets)) return Usage("--assets needs a folder");
        } else if (arg == "--record") {
            if (!value(record)) return Usage("--record needs a file");
        } else if (arg == "--replay") {
            if (!value(replayPath)) return Usage("--replay needs a file");
        } else if (arg == "--size") {
            // Noted apart from the numbers, because a --size equal to the default 540x960 could
            // not otherwise be told from none, and a replay refuses both.
            sized = true;
            std::string size;
            // Catches text after the height: "540x960" converts two fields and passes, "540x960p"
            // converts three and is refused.
            char extra = 0;
            if (!value(size) || std::sscanf(size.c_str(), "%dx%d%c", &width, &height, &extra) != 2 || width < 16 ||
                height < 16 || width > 8192 || height > 8192)
                return Usage("--size needs WIDTHxHEIGHT, e.g. 540x960");
        } else if (path.empty() && !arg.empty() && arg[0] != '-') {
            // Only the first argument without a leading dash becomes the script; a second one, or
            // an unknown flag, ends in the usage error below.
            path = arg;
        } else {
            return Usage("unexpected argument " + arg);
        }
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string error;
    std::optional<PlayScript> script;
    std::optional<engine::Replay> replay;
    // Past this block exactly one of `replay` and `script` holds a value, since each branch
    // returns when its own fails to load. The choice of runner further down relies on that.
    // Conflicting arguments are refused before the recording is read or a folder is made.
    if (!replayPath.empty()) {
        if (!path.empty()) return Usage("a replay plays no script");
        if (!record.empty()) return Usage("--record records a script's run, not a replay");
        if (sized) return Usage("a replay has the recorded screen size");
        // The replay starts from the recorded store: it must not land on a folder in use.
        if (!data.empty() && fs::exists(data) && !fs::is_empty(data, ec))
            return Usage("--data for a replay must be a new or empty folder (it gets the recorded store)");
        replay = engine::Replay::Load(replayPath, &error);
        if (!replay) {
            std::fprintf(stderr, "tosspan-sim play: %s\n", error.c_str());
            return 1;
        }
    } else {
        if (path.empty()) return Usage("");
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "tosspan-sim play: cannot read %s\n", path.c_str());
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = PlayScript::Parse(text.str(), &error);
        if (!script) {
            std::fprintf(stderr, "tosspan-sim play: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
    }

    // Stays empty when --data was given, which is how the cleanup at the end knows to leave the
    // caller's folder alone.
    fs::path temporary;
    if (data.empty()) {
        temporary = fs::temp_directory_path() / ("tosspan-play-" + std::to_string(::getpid()));
        // The process id can repeat one from an earlier run, so a folder left under the same name
        // is emptied out first. An error here is not checked; the call that makes the folder sets
        // `ec` anew.
        fs::remove_all(temporary, ec);
        data = temporary.string();
    }
    // A folder that already exists is no error, so a script can run on the data of an earlier run.
    fs::create_directories(data, ec);
    if (ec) {
        std::fprintf(stderr, "tosspan-sim play: cannot make the data folder %s: %s\n", data.c_str(), ec.message().c_str());
        return 2;
    }
    if (!shots.empty()) {
        fs::create_directories(shots, ec);
        if (ec) {
            std::fprintf(stderr, "tosspan-sim play: cannot make %s: %s\n", shots.c_str(), ec.message().c_str());
            return 2;
        }
    }

    PlayRunner::Options options;
    options.dataDir = data;
    options.shotsDir = shots;
    options.width = width;
    options.height = height;
    options.assetFolder = assets;
    options.recordPath = record;
    // The dereferences need no further check, as one of the two was filled above. Both runners
    // write their lines to stdout and give their reason in `error`.
    const int status = replay ? PlayRunner::Replay(*replay, options, std::cout, &error)
                              : PlayRunner::Run(*script, options, std::cout, &error);
    // Pushes the JSON lines out before the reason for a failure goes to stderr.
    std::cout.flush();
    if (status != PlayRunner::kOk) std::fprintf(stderr, "tosspan-sim play: %s\n", error.c_str());
    // Comes after the run, which has its data in this folder. A failed removal leaves the run's
    // status unchanged.
    if (!temporary.empty()) fs::remove_all(temporary, ec);
    return status;
}
