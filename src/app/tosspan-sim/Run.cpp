// tosspan-sim run SCENARIO.json [--assets DIR] [--render OUT.png [--size WxH]]
// Replays a cooking scenario without a window and prints what happened, one JSON object per
// line as it happens (docs/scenario-format.md). With --render the last frame is also drawn
// offscreen (RenderFlag.h). A run that lasts gives its progress on stderr about once a second.
// SIGINT or SIGTERM stops the run after the frame in progress: its temporary data folder is
// removed, and the program ends by that signal.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "Commands.h"
#include "RenderFlag.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/Tools/Scenario/Scenario.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void RequestStop(int signal) { stopSignal = signal; }

// Installs RequestStop for SIGINT and SIGTERM while it lives; the previous handlers come back.
class StopOnSignal {
public:
    StopOnSignal() {
        struct sigaction action {};
        action.sa_handler = RequestStop;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInt);
        sigaction(SIGTERM, &action, &previousTerm);
    }
    ~StopOnSignal() {
        sigaction(SIGINT, &previousInt, nullptr);
        sigaction(SIGTERM, &previousTerm, nullptr);
    }
    StopOnSignal(const StopOnSignal&) = delete;

private:
    struct sigaction previousInt {}, previousTerm {};
};

// "frame 120000 of 600000 (20%)" on stderr, at most once a second, from the first second on.
class Progress {
public:
    explicit Progress(int frames) : frames(frames), last(std::chrono::steady_clock::now()) {}

    void Frame(int done) {
        if ((done & 255) != 0 && done != frames) return;  // the clock only now and then
        const auto now = std::chrono::steady_clock::now();
        if (now - last < std::chrono::seconds(1)) return;
        last = now;
        std::fprintf(stderr, "tosspan-sim run: frame %d of %d (%d%%)\n", done, frames,
                     int(int64_t(done) * 100 / std::max(frames, 1)));
    }

private:
    int frames;
    std::chrono::steady_clock::time_point last;
};

}  // namespace

int RunScenario(int argc, char** argv) {
    std::string path, assets = MainWorld::DefaultAssetFolder();
    RenderFlag render;
    for (int i = 0; i < argc; ++i) {
        std::string flagError;
        if (render.Parse(i, argc, argv, flagError)) {
            if (!flagError.empty()) {
                std::fprintf(stderr, "tosspan-sim run: %s\n", flagError.c_str());
                return 2;
            }
        } else if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
            assets = argv[++i];
        } else if (path.empty()) {
            path = argv[i];
        } else {
            std::fprintf(stderr, "usage: tosspan-sim run SCENARIO.json [--assets DIR] [--render OUT.png [--size WxH]]\n");
            return 2;
        }
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: tosspan-sim run SCENARIO.json [--assets DIR] [--render OUT.png [--size WxH]]\n");
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tosspan-sim run: cannot read %s\n", path.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto scenario = Scenario::Parse(text.str(), &error);
    if (!scenario) {
        std::fprintf(stderr, "tosspan-sim run: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    if (!render.Attach(*scenario, error)) {
        std::fprintf(stderr, "tosspan-sim run: %s\n", error.c_str());
        return 1;
    }
    Progress progress(scenario->frames);
    scenario->onFrame = [&progress](int done) {
        progress.Frame(done);
        return stopSignal == 0;
    };
    bool ran;
    {
        StopOnSignal stop;
        ran = scenario->Run(std::cout, assets, &error);
    }
    if (stopSignal != 0) {
        // Ended as the signal would have ended us, now that the folder is gone.
        std::fprintf(stderr, "tosspan-sim run: %s\n", error.c_str());
        std::fflush(nullptr);
        std::signal(stopSignal, SIG_DFL);
        std::raise(stopSignal);
        return 128 + stopSignal;
    }
    if (!ran) {
        std::fprintf(stderr, "tosspan-sim run: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    if (!render.Finish(error)) {
        std::fprintf(stderr, "tosspan-sim run: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
