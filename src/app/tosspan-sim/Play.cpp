// tosspan-sim play SCRIPT.json [--data DIR] [--shots DIR] [--size WxH] [--assets DIR]
// The whole game headless from launch, driven by a play script; one JSON object per line
// (docs/play-script.md). Exit status: 0 after the last step, 1 for a malformed script, 2 for
// bad arguments, 3 when a step fails.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Commands.h"
#include "game/Scripts/PlayScript.h"

namespace {
constexpr const char* kUsage =
    "usage: tosspan-sim play SCRIPT.json [--data DIR] [--shots DIR] [--size WxH] [--assets DIR]\n";

int Usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "tosspan-sim play: %s\n", why.c_str());
    std::fprintf(stderr, "%s", kUsage);
    return 2;
}
}  // namespace

int RunPlay(int argc, char** argv) {
    std::string path, data, shots, assets;
    int width = 540, height = 960;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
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
        } else if (arg == "--size") {
            std::string size;
            char extra = 0;
            if (!value(size) || std::sscanf(size.c_str(), "%dx%d%c", &width, &height, &extra) != 2 || width < 16 ||
                height < 16 || width > 8192 || height > 8192)
                return Usage("--size needs WIDTHxHEIGHT, e.g. 540x960");
        } else if (path.empty() && !arg.empty() && arg[0] != '-') {
            path = arg;
        } else {
            return Usage("unexpected argument " + arg);
        }
    }
    if (path.empty()) return Usage("");

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tosspan-sim play: cannot read %s\n", path.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto script = PlayScript::Parse(text.str(), &error);
    if (!script) {
        std::fprintf(stderr, "tosspan-sim play: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }

    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path temporary;
    if (data.empty()) {
        temporary = fs::temp_directory_path() / ("tosspan-play-" + std::to_string(::getpid()));
        fs::remove_all(temporary, ec);
        data = temporary.string();
    }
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
    const int status = PlayRunner::Run(*script, options, std::cout, &error);
    std::cout.flush();
    if (status != PlayRunner::kOk) std::fprintf(stderr, "tosspan-sim play: %s\n", error.c_str());
    if (!temporary.empty()) fs::remove_all(temporary, ec);
    return status;
}
