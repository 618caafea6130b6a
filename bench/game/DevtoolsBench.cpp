// The developer console's share of a frame of the main scene on a 540x960 offscreen drawable
// (Mesa llvmpipe here): the console open over the stage select with a command in its field,
// an error in its box, the "PREFS" window and the frame counter. Timed: the interface's frame
// (its logic, in the AfterUpdate phase) and its drawing after the canvas, each between a
// glFinish before and after, so the game's own drawing is not counted. Target: 0.5 ms.
//
//   bench_devtools
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/ImmediateGuiRendering.h"
#include "engine/ui/UIRendering.h"
#include "game/GeneralAsset/Devtools/Devtools.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Initializer.h"
#include "game/Scripts/MainScene.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
using Clock = std::chrono::steady_clock;

engine::GlContext* Context() {
    static engine::GlContext* context = engine::GlContext::CreateOffscreen(kWidth, kHeight).release();
    if (context) context->MakeCurrent();
    return context;
}

void ConsoleOverTheGame(benchmark::State& state) {
    if (!Context()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    const auto folder = std::filesystem::temp_directory_path() / "tosspan-bench-devtools";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    double console = 0;  // seconds of this frame spent on the console
    Clock::time_point began;
    {
        engine::WorldOptions options;
        options.dataDir = folder.string();
        engine::World world(options);
        engine::GlRenderBackend::Install(world, kWidth, kHeight);
        engine::InstallUIRendering(world);
        engine::Graphics& graphics = engine::Graphics::Of(world);
        // Stopwatches around the interface's frame (hooks run in order of registration) and
        // around its overlay (overlays too).
        auto start = [&] {
            glFinish();
            began = Clock::now();
        };
        auto startLogic = [&] { began = Clock::now(); };
        auto stop = [&] {
            glFinish();
            console += std::chrono::duration<double>(Clock::now() - began).count();
        };
        double logicPart = 0;
        world.AddHook(engine::FramePhase::AfterUpdate, startLogic);
        graphics.AddOverlay(start);
        engine::InstallImmediateGuiRendering(world);
        world.AddHook(engine::FramePhase::AfterUpdate, [&] {
            const double part = std::chrono::duration<double>(Clock::now() - began).count();
            console += part;
            logicPart += part;
        });
        graphics.AddOverlay(stop);

        MainScene::Options main;
        Lib::InstallGameLibrary(MainScene::AssetFolder(main));
        MainScene::Register(world.scenes, main);
        world.scenes.LoadScene(MainScene::kName);
        for (int i = 0; i < 300; ++i) {
            world.Step(1.0 / 60.0);
            Initializer* init = engine::FindObjectOfType<Initializer>(true);
            if (init && init->done) break;
        }
        Devtools* devtools = Devtools::instance();
        if (!devtools) {
            state.SkipWithError("no console in the main scene");
            return;
        }
        devtools->Show();
        devtools->command = "UnlockAll and a few more words";
        devtools->errorMessage = "ERROR\ncannot write .a.save: No space left on device\nat the second line";
        devtools->Run({"ShowFPS"});
        devtools->Run({"Prefs"});
        if (std::getenv("BENCH_HIDE")) { devtools->Hide(); devtools->Run({"HideFPS"}); }
        if (std::getenv("BENCH_NOPREFS")) devtools->w_prefs = false;
        if (std::getenv("BENCH_NOERROR")) devtools->errorMessage.clear();
        for (int i = 0; i < 30; ++i) world.Step(1.0 / 60.0);

        logicPart = 0;
        for (auto _ : state) {
            console = 0;
            world.Step(1.0 / 60.0);
            glFinish();
            state.SetIterationTime(console);
        }
        state.counters["logic_us"] = 1e6 * logicPart / double(state.iterations());
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace

BENCHMARK(ConsoleOverTheGame)->Unit(benchmark::kMicrosecond)->UseManualTime();

BENCHMARK_MAIN();
