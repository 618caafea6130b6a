// Frame costs of the engine core: resuming many waiting routines, and a frame of Updates.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/RoutineScheduler.h"

using namespace engine;

namespace {

struct Host : Component {};

Routine Forever() {
    while (true) co_await NextFrame();
}

struct Ticker : Component {
    float value = 0;
    void Update() override { value += world().time.deltaTime; }
};

}  // namespace

// 10,000 routines each waiting one frame: one World::Step resumes all of them.
static void BM_Resume10000Routines(benchmark::State& state) {
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < 10000; ++i) host->StartRoutine("r", Forever());
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["ns_per_routine"] =
        benchmark::Counter(double(state.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Resume10000Routines)->Unit(benchmark::kMicrosecond);

// A frame of 1,000 components' Update (each on its own object).
static void BM_Update1000Components(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) GameObject::Create("o")->AddComponent<Ticker>();
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Update1000Components)->Unit(benchmark::kMicrosecond);
