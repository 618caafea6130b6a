// The main scene as the window runs it, on a 540x960 offscreen drawable:
//   Setup       building "Main" and running its set-up to the stage select (the logo's one-second
//               wait is not part of it), drawn;
//   PlayFrame   one frame of play with the in-game display and foods frying, simulation and
//               rendering (glFinish included), by internal render size (240 to 1080, five foods)
//               and by food count (one, three, five at 480);
//   StillFrame  one frame at the stage select (nothing moves), by internal render size.
// CPU is the process's (every thread: Mesa's software renderer draws on threads of its own), per
// frame; "Time" is the wall clock.
//
//   bench_game --benchmark_filter=PlayFrame
//
// The GL context is made once and kept for the whole process.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/gl/UIRendering.h"
#include "game/Flags/Flags.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Scene/Initializer.h"
#include "game/Scripts/Scene/MainScene.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/Scripts/Stage.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

engine::GlContext* Context() {
    static engine::GlContext* context = engine::GlContext::CreateOffscreen(kWidth, kHeight).release();
    if (context) context->MakeCurrent();
    return context;
}

struct MainWorld {
    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;

    MainWorld() {
        folder = std::filesystem::temp_directory_path() / "tosspan-bench-game";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::WorldOptions options;
        options.dataDir = folder.string();
        world = std::make_unique<engine::World>(options);
        engine::GlRenderBackend::Install(*world, kWidth, kHeight);
        engine::InstallUIRendering(*world);
    }
    ~MainWorld() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Loads "Main" and runs frames until its set-up has handed over to the stage select. A
    // returning player's launch: the first launch's tutorial would hold the pan and cover play.
    void Launch() {
        Prefs::Initialize();
        Flags::LoadData();
        if (!Flags::First()) ++Flags::First();
        Prefs::ForceWrite();
        MainScene::Options options;
        Lib::InstallGameLibrary(MainScene::AssetFolder(options));
        MainScene::Register(world->scenes, options);
        world->scenes.LoadScene(MainScene::kName);
        for (int i = 0; i < 200; ++i) {
            world->Step(1.0 / 60.0);
            glFinish();
            Initializer* init = engine::FindObjectOfType<Initializer>(true);
            if (init && init->done) break;
        }
    }
};

void Setup(benchmark::State& state) {
    if (!Context()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto main = std::make_unique<MainWorld>();
        state.ResumeTiming();
        main->Launch();
        state.PauseTiming();
        main.reset();
        state.ResumeTiming();
    }
}

void PlayFrame(benchmark::State& state) {
    if (!Context()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    MainWorld main;
    main.Launch();
    const std::vector<Stage::Entry> all = {{"Egg"}, {"Pancake"}, {"Bacon"}, {"Toast"}, {"Steak"}};
    const auto foods = std::vector<Stage::Entry>(all.begin(), all.begin() + state.range(1));
    auto stage = Stage::Make("bench", lstring("Bench"), foods);
    Game::instance()->StartGame(stage.get());
    // Spawned, landed and frying.
    for (int i = 0; i < 120; ++i) main.world->Step(1.0 / 60.0);
    PlayerCamera::SetSize(int(state.range(0)));
    for (auto _ : state) {
        main.world->Step(1.0 / 60.0);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void StillFrame(benchmark::State& state) {
    if (!Context()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    MainWorld main;
    main.Launch();
    PlayerCamera::SetSize(int(state.range(0)));
    for (int i = 0; i < 30; ++i) main.world->Step(1.0 / 60.0);
    for (auto _ : state) {
        main.world->Step(1.0 / 60.0);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(Setup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(PlayFrame)
    ->ArgNames({"size", "foods"})
    ->Args({240, 5})->Args({480, 5})->Args({720, 5})->Args({1080, 5})
    ->Args({480, 1})->Args({480, 3})
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(StillFrame)
    ->ArgName("size")->Arg(480)->Arg(720)
    ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
