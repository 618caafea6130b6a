// The cost of a frame of the cooking sandbox with five foods frying, simulation and rendering,
// on a 540x960 offscreen drawable (the window's size), at internal render sizes 240 and 720;
// the simulation alone for comparison; and the frame pacer's end-of-frame jitter at 60 and 30
// frames per second while that scene runs.
//
//   bench_render --benchmark_filter=Sandbox     (frames per second: the "fps" counter)
//   bench_render --benchmark_filter=Jitter      (the "jitter_*_ms" counters)
//
// The GL context is made once and kept for the whole process.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/RealClock.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "game/GeneralAsset/Display/ForceRenderRate.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/Tools/Sandbox/SandboxPlay.h"
#include "game/Scripts/Scene/MainWorld.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

engine::GlContext* Context() {
    static engine::GlContext* context = engine::GlContext::CreateOffscreen(kWidth, kHeight).release();
    if (context) context->MakeCurrent();
    return context;
}

// A fresh World with the cooking scene and five foods frying on the pan.
struct Sandbox {
    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;

    Sandbox(bool drawn, bool pacing) {
        folder = std::filesystem::temp_directory_path() / "tosspan-bench-render";
        std::filesystem::create_directories(folder);
        engine::WorldOptions options;
        options.dataDir = folder.string();
        world = std::make_unique<engine::World>(options);
        if (drawn) engine::GlRenderBackend::Install(*world, kWidth, kHeight);
        else engine::Graphics::Of(*world).SetScreenSize(kWidth, kHeight);
        world->objects.BeginConstruction();
        MainWorld::Options sceneOptions;
        sceneOptions.pacing = pacing;
        MainWorld::Handles scene = MainWorld::Build(sceneOptions);
        auto* play = engine::GameObject::Create("SandboxPlay")->AddComponent<SandboxPlay>();
        play->scene = scene;
        world->objects.EndConstruction();
        world->Step(1.0 / 60.0);
        for (const char* kind : {"Egg", "Pancake", "Bacon", "Toast", "Steak"}) play->Drop(kind);
        // Let them land and start frying.
        for (int i = 0; i < 90; ++i) world->Step(1.0 / 60.0);
    }
    ~Sandbox() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void SandboxFrame(benchmark::State& state, bool drawn) {
    if (drawn && !Context()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    Sandbox sandbox(drawn, false);
    PlayerCamera::SetSize(int(state.range(0)));
    for (auto _ : state) {
        sandbox.world->Step(1.0 / 60.0);
        // The software renderer works behind the calls: count its time in the frame.
        if (drawn) glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void Jitter(benchmark::State& state) {
    if (!Context()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    Sandbox sandbox(true, true);
    ForceRenderRate* pacer = ForceRenderRate::instance();
    pacer->Rate = float(state.range(0));
    engine::RealClock& clock = engine::RealTime::Of(*sandbox.world);
    std::vector<double> lateness;
    // Settle on the new rate first.
    for (int i = 0; i < 10; ++i) sandbox.world->Step(1.0 / pacer->Rate);
    for (auto _ : state) {
        sandbox.world->Step(1.0 / pacer->Rate);
        lateness.push_back(clock.Now() - pacer->lastWait().dueTime);
    }
    std::vector<double> sorted = lateness;
    std::sort(sorted.begin(), sorted.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); });
    double sum = 0;
    for (double d : lateness) sum += std::fabs(d);
    state.counters["jitter_mean_ms"] = 1000 * sum / double(lateness.size());
    state.counters["jitter_p99_ms"] = 1000 * std::fabs(sorted[size_t(double(sorted.size() - 1) * 0.99)]);
    state.counters["jitter_max_ms"] = 1000 * std::fabs(sorted.back());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(SandboxFrame, Drawn, true)->Arg(240)->Arg(720)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SandboxFrame, SimulationOnly, false)->Arg(240)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Jitter)->Arg(60)->Arg(30)->Iterations(180)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
