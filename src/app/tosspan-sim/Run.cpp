// tosspan-sim run SCENARIO.json [--assets DIR] [--render OUT.png [--size WxH]]
// Replays a cooking scenario without a window and prints what happened, one JSON object per
// line (docs/scenario-format.md). With --render the last frame is also drawn offscreen
// (RenderFlag.h).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Commands.h"
#include "RenderFlag.h"
#include "game/Scripts/MainWorld.h"
#include "game/Scripts/Scenario.h"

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
    std::ostringstream out;
    if (!scenario->Run(out, assets, &error)) {
        std::fprintf(stderr, "tosspan-sim run: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::cout << out.str();
    if (!render.Finish(error)) {
        std::fprintf(stderr, "tosspan-sim run: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
