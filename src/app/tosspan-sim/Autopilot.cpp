// tosspan-sim autopilot [--data DIR] [--attempts N] [--assets DIR] [--size WxH] [--seed N]
//                       [--stages a,b,...] [--human]
// The autopilot plays every stage from launch, headless, through the stage select like a
// player (the play script {"autopilot": "all"}, docs/play-script.md). One JSON object per stage
// it is done with, {"stage", "attempts", "cleared", "score", "stars"}, then the summary
// {"cleared", "stages", "stars", "maxStars"}. --stages plays only those (from a data folder
// where they are open), in that order, and tells only them; --human plays with a person's
// limits (HumanLimits), seeded by --seed; --log writes the game's log (the autopilot's
// decisions among it) to stderr. Exit status: 0 when it ran to its end, 1 when it
// did not get there, 2 for bad arguments. The wall time and the game time it played go to
// stderr.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "Commands.h"
#include "engine/core/World.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/Tools/PlayScript/PlayScript.h"

namespace {
constexpr const char* kUsage =
    "usage: tosspan-sim autopilot [--data DIR] [--attempts N] [--assets DIR] [--size WxH] [--seed N]\n"
    "                             [--stages a,b,...] [--human] [--log]\n";

int Usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "tosspan-sim autopilot: %s\n", why.c_str());
    std::fprintf(stderr, "%s", kUsage);
    return 2;
}

nlohmann::ordered_json Fields(const GameEvent& e) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    for (const auto& [key, value] : e.fields)
        std::visit([&, k = key](const auto& v) { line[k] = v; }, value);
    return line;
}
}  // namespace

int RunAutopilot(int argc, char** argv) {
    std::string data, assets;
    int attempts = 5, width = 540, height = 960;
    long seed = 1;
    bool human = false, log = false;
    std::vector<std::string> stages;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return !into.empty();
        };
        if (arg == "--data") {
            if (!value(data)) return Usage("--data needs a folder");
        } else if (arg == "--assets") {
            if (!value(assets)) return Usage("--assets needs a folder");
        } else if (arg == "--attempts") {
            std::string n;
            char* end = nullptr;
            if (!value(n)) return Usage("--attempts needs a number");
            const long v = std::strtol(n.c_str(), &end, 10);
            if (*end || v < 1 || v > 100) return Usage("--attempts needs a number from 1 to 100");
            attempts = int(v);
        } else if (arg == "--size") {
            std::string v;
            int w = 0, h = 0;
            char tail = 0;
            if (!value(v) || std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192)
                return Usage("--size needs WxH, each from 16 to 8192");
            width = w;
            height = h;
        } else if (arg == "--seed") {
            std::string n;
            char* end = nullptr;
            if (!value(n)) return Usage("--seed needs a number");
            seed = std::strtol(n.c_str(), &end, 10);
            if (*end || seed < 0 || seed > 0xffffffffL) return Usage("--seed needs a number from 0 to 4294967295");
        } else if (arg == "--stages") {
            std::string list;
            if (!value(list)) return Usage("--stages needs stage names, separated by commas");
            std::stringstream names(list);
            for (std::string name; std::getline(names, name, ',');) {
                if (name.empty()) return Usage("--stages needs stage names, separated by commas");
                stages.push_back(name);
            }
        } else if (arg == "--log") {
            log = true;
        } else if (arg == "--human") {
            human = true;
        } else {
            return Usage("unexpected argument " + arg);
        }
    }

    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path temporary;
    if (data.empty()) {
        temporary = fs::temp_directory_path() / ("tosspan-autopilot-" + std::to_string(::getpid()));
        fs::remove_all(temporary, ec);
        data = temporary.string();
    }
    fs::create_directories(data, ec);
    if (ec) {
        std::fprintf(stderr, "tosspan-sim autopilot: cannot make the data folder %s: %s\n", data.c_str(),
                     ec.message().c_str());
        return 2;
    }

    std::ostringstream text;
    text << R"({"seed": )" << seed << R"(, "steps": [)"
         << R"({"until": {"event": "Panel", "name": "UI_StageSelect", "shown": true}, "timeout": 60},)"
         << R"({"autopilot": "all", "attempts": )" << attempts << "}]}";
    std::string error;
    auto script = PlayScript::Parse(text.str(), &error);
    if (!script) {
        std::fprintf(stderr, "tosspan-sim autopilot: %s\n", error.c_str());
        return 1;
    }

    PlayRunner::Options options;
    options.dataDir = data;
    options.assetFolder = assets;
    options.quiet = true;
    options.width = width;
    options.height = height;
    options.autopilotStages = stages;
    options.autopilotHuman.enabled = human;
    options.autopilotHuman.seed = uint32_t(seed);
    double played = 0;
    options.onEvent = [&](const GameEvent& e) {
        if (log && e.name == "Log" && !e.fields.empty())
            std::fprintf(stderr, "%s\n", std::get<std::string>(e.fields.back().second).c_str());
        const bool asked = stages.empty() || e.name != "Autopilot" ||
                           std::find(stages.begin(), stages.end(), std::get<std::string>(e.fields.front().second)) != stages.end();
        if ((e.name == "Autopilot" || e.name == "AutopilotDone") && asked) {
            std::cout << Fields(e).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
            std::cout.flush();
        }
        if (e.name == "AutopilotDone") {
            if (engine::World* world = engine::World::CurrentOrNull()) played = world->time.unscaledTime;
        }
    };
    const auto start = std::chrono::steady_clock::now();
    std::ostringstream sink;
    const int status = PlayRunner::Run(*script, options, sink, &error);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "tosspan-sim autopilot: %.1f s of play in %.1f s\n", played, wall);
    if (status != PlayRunner::kOk) std::fprintf(stderr, "tosspan-sim autopilot: %s\n", error.c_str());
    if (!temporary.empty()) fs::remove_all(temporary, ec);
    return status == PlayRunner::kOk ? 0 : 1;
}
