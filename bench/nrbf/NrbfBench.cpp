// NRBF encode and decode of a 10,000-node list (the "data.bin" graph).
//   bench_nrbf                      runs the benchmarks
//   bench_nrbf --write-data-bin=F   writes the benchmark list to F (for tools/dotnet-check)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "BenchNodes.h"
#include "game/GeneralAsset/Serialization/BinaryCodec.h"

namespace {

constexpr int kNodes = 10000;

void BM_EncodeNodeList(benchmark::State& state) {
    const auto nodes = BenchNodes(kNodes);
    size_t bytes = 0;
    for (auto _ : state) {
        auto stream = EncodeNodeList(nodes);
        bytes = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    state.counters["stream_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeNodeList)->Unit(benchmark::kMillisecond);

void BM_DecodeNodeList(benchmark::State& state) {
    const auto stream = EncodeNodeList(BenchNodes(kNodes));
    for (auto _ : state) {
        auto nodes = DecodeNodeList(stream);
        benchmark::DoNotOptimize(nodes->data());
    }
}
BENCHMARK(BM_DecodeNodeList)->Unit(benchmark::kMillisecond);

// The figure to hold under 3 ms.
void BM_EncodeAndDecodeNodeList(benchmark::State& state) {
    const auto nodes = BenchNodes(kNodes);
    for (auto _ : state) {
        auto stream = EncodeNodeList(nodes);
        auto back = DecodeNodeList(stream);
        benchmark::DoNotOptimize(back->data());
    }
}
BENCHMARK(BM_EncodeAndDecodeNodeList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kWrite = "--write-data-bin=";
    for (int i = 1; i < argc; i++) {
        if (std::strncmp(argv[i], kWrite, std::strlen(kWrite)) == 0) {
            const auto stream = EncodeNodeList(BenchNodes(kNodes));
            std::ofstream out(argv[i] + std::strlen(kWrite), std::ios::binary);
            out.write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
            return out ? 0 : 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
