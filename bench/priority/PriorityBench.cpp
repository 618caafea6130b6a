// GetValue() is called every frame by the mixer (master volume) and the pan (allowMove), so it
// must stay far below a microsecond with a realistic crowd of voters.
#include <benchmark/benchmark.h>

#include <string>

#include "game/GeneralAsset/Priority/PriorityGeneric.h"

namespace {

// 16 votes with mixed authorities; a few freed and reused places so iteration meets the same
// layout as a map that has lived through a session.
PriorityGeneric<float> MakeVolume16() {
    PriorityGeneric<float> volume(1.0f);
    for (int i = 0; i < 19; ++i)
        volume.Add("voter_" + std::to_string(i), 0.05f * float(i), (i * 7) % 5 - 2);
    volume.Remove("voter_3");
    volume.Remove("voter_11");
    volume.Add("voter_3", 0.4f, 2);
    volume.Remove("voter_12");
    volume.Remove("voter_13");
    // 19 - 2 + 1 - 2 = 16 votes.
    return volume;
}

void BM_PriorityGenericFloatGetValue16(benchmark::State& state) {
    PriorityGeneric<float> volume = MakeVolume16();
    if (volume.entries().size() != 16) state.SkipWithError("expected 16 votes");
    for (auto _ : state) {
        benchmark::DoNotOptimize(volume);
        benchmark::DoNotOptimize(volume.GetValue());
    }
}
BENCHMARK(BM_PriorityGenericFloatGetValue16);

// The same crowd with one vote changed per resolution, as when a fade updates its level.
void BM_PriorityGenericFloatAddThenGetValue16(benchmark::State& state) {
    PriorityGeneric<float> volume = MakeVolume16();
    float level = 0.0f;
    for (auto _ : state) {
        level = level > 1.0f ? 0.0f : level + 0.01f;
        volume.Add("voter_5", level, 2);
        benchmark::DoNotOptimize(volume.GetValue());
    }
}
BENCHMARK(BM_PriorityGenericFloatAddThenGetValue16);

}  // namespace
