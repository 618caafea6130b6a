// The autopilot plays the whole game headless, from a first launch through the stage select, as
// `tosspan-sim autopilot` does: the wall time of the run, with counters for the game time it
// played (gameSeconds), the frames, the stages it cleared and the stars it earned.
//
//   bench_autopilot
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/Tools/PlayScript/PlayScript.h"

namespace {

void FullRun(benchmark::State& state) {
    const auto script = PlayScript::Parse(R"({"steps": [
        {"until": {"event": "Panel", "name": "UI_StageSelect", "shown": true}, "timeout": 60},
        {"autopilot": "all"}
    ]})");
    double gameSeconds = 0, frames = 0, cleared = 0, stars = 0;
    for (auto _ : state) {
        const auto folder = std::filesystem::temp_directory_path() / "tosspan-bench-autopilot";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        PlayRunner::Options options;
        options.dataDir = folder.string();
        options.assetFolder = TOSSPAN_ASSET_DIR;
        options.quiet = true;
        options.onEvent = [&](const GameEvent& e) {
            if (e.name != "AutopilotDone") return;
            const engine::World& world = engine::World::Current();
            gameSeconds = world.time.unscaledTime;
            frames = double(world.time.frameCount);
            for (const auto& [key, value] : e.fields) {
                if (key == "cleared") cleared = double(std::get<int64_t>(value));
                if (key == "stars") stars = double(std::get<int64_t>(value));
            }
        };
        std::ostringstream out;
        std::string error;
        if (PlayRunner::Run(*script, options, out, &error) != PlayRunner::kOk) state.SkipWithError(error.c_str());
        std::filesystem::remove_all(folder);
    }
    state.counters["gameSeconds"] = gameSeconds;
    state.counters["frames"] = frames;
    state.counters["cleared"] = cleared;
    state.counters["stars"] = stars;
}
BENCHMARK(FullRun)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
