// The developer console over the main scene on a 540x960 offscreen drawable (Mesa llvmpipe
// here): open over the stage select with a command in its field, an error in its box, the
// frame counter (and, with the argument 1, the "PREFS" window). Target: 0.5 ms of a frame at most.
//   Share      frames with the console and without it alternate (the console's component
//              switched off and on), each a whole frame with its drawing finished (glFinish):
//                time        a frame with the console
//                without_us  a frame without it
//                console_us  the difference, the console's share (noisy: a frame is ~18 ms)
//                main_us     the main thread's part of it: the interface's frame and its draw
//                            submission
//   Isolated   the console alone: its interface frame, then its drawing between a glFinish
//              before and one after (the second adds the software renderer's flush, which a
//              real frame pays once for everything)
//
//   bench_devtools --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/gl/ImmediateGuiRendering.h"
#include "engine/ui/gl/UIRendering.h"
#include "game/GeneralAsset/Devtools/Devtools.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Scene/Initializer.h"
#include "game/Scripts/Scene/MainScene.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

engine::GlContext* Context() {
    static engine::GlContext* context = engine::GlContext::CreateOffscreen(kWidth, kHeight).release();
    if (context) context->MakeCurrent();
    return context;
}

// The main scene at the stage select with the console open over it, and stopwatches around
// the console's work: `Hooks` decides whether the drawing is finished before and after.
struct ConsoleScene {
    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
    Devtools* devtools = nullptr;
    double spent = 0;  // seconds of the console's work since last cleared
    Clock::time_point began;

    ConsoleScene(bool finishDrawing, bool prefsWindow) {
        folder = std::filesystem::temp_directory_path() / "tosspan-bench-devtools";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::WorldOptions options;
        options.dataDir = folder.string();
        world = std::make_unique<engine::World>(options);
        engine::GlRenderBackend::Install(*world, kWidth, kHeight);
        engine::InstallUIRendering(*world);
        engine::Graphics& graphics = engine::Graphics::Of(*world);
        // Hooks and overlays run in the order they were added.
        auto start = [this] { began = Clock::now(); };
        auto stop = [this] { spent += Since(began); };
        world->AddHook(engine::FramePhase::AfterUpdate, start);
        graphics.AddOverlay([=] {
            if (finishDrawing) glFinish();
            start();
        });
        engine::InstallImmediateGuiRendering(*world);
        world->AddHook(engine::FramePhase::AfterUpdate, stop);
        graphics.AddOverlay([=] {
            if (finishDrawing) glFinish();
            stop();
        });

        MainScene::Options main;
        Lib::InstallGameLibrary(MainScene::AssetFolder(main));
        MainScene::Register(world->scenes, main);
        world->scenes.LoadScene(MainScene::kName);
        for (int i = 0; i < 300; ++i) {
            world->Step(1.0 / 60.0);
            Initializer* init = engine::FindObjectOfType<Initializer>(true);
            if (init && init->done) break;
        }
        devtools = Devtools::instance();
        if (!devtools) return;
        devtools->Show();
        devtools->command = "UnlockAll and a few more words";
        devtools->errorMessage = "ERROR\ncannot write .a.save: No space left on device\nat the second line";
        devtools->Run({"ShowFPS"});
        if (prefsWindow) devtools->Run({"Prefs"});
        for (int i = 0; i < 30; ++i) world->Step(1.0 / 60.0);
    }
    ~ConsoleScene() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // One whole frame, its drawing finished; seconds.
    double Frame() {
        const Clock::time_point t = Clock::now();
        world->Step(1.0 / 60.0);
        glFinish();
        return Since(t);
    }
};

void Share(benchmark::State& state) {
    if (!Context()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    ConsoleScene scene(false, state.range(0) != 0);
    if (!scene.devtools) {
        state.SkipWithError("no console in the main scene");
        return;
    }
    double with = 0, without = 0, main = 0;
    for (auto _ : state) {
        scene.spent = 0;
        const double withConsole = scene.Frame();
        main += scene.spent;
        scene.devtools->SetEnabled(false);
        without += scene.Frame();
        scene.devtools->SetEnabled(true);
        with += withConsole;
        state.SetIterationTime(withConsole);
    }
    const double n = double(state.iterations());
    state.counters["without_us"] = 1e6 * without / n;
    state.counters["console_us"] = 1e6 * (with - without) / n;
    state.counters["main_us"] = 1e6 * main / n;
}

void Isolated(benchmark::State& state) {
    if (!Context()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    ConsoleScene scene(true, state.range(0) != 0);
    if (!scene.devtools) {
        state.SkipWithError("no console in the main scene");
        return;
    }
    for (auto _ : state) {
        scene.spent = 0;
        scene.Frame();
        state.SetIterationTime(scene.spent);
    }
}

}  // namespace

// Argument: 1 with the "PREFS" window open as well.
BENCHMARK(Share)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(Isolated)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();

BENCHMARK_MAIN();
