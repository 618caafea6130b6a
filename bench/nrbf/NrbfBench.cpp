// NRBF encode and decode of the "data.bin" graph: a 10,000-node list, and per node at 1,000,
// 10,000 and 100,000 nodes (bench/nrbf/compare.sh puts those beside Mono's). Run one benchmark per
// process (--benchmark_filter) for figures that do not depend on the heap the others left: after
// them glibc may return the ~5 MB working set to the kernel on every iteration.
//   bench_nrbf                     runs the benchmarks
//   bench_nrbf --write-samples=DIR writes what tools/dotnet-check has a .NET runtime read:
//                                  DIR/data.bin (the benchmark list) and the Base64 texts
//                                  DIR/index.txt (its paths), language.txt, datetime.txt
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <fstream>
#include <string>
#include <string_view>

#include "BenchNodes.h"
#include "game/GeneralAsset/Serialization/BinaryCodec.h"
#include "game/GeneralAsset/Serialization/GenericValue.h"

namespace {

constexpr int kNodes = 10000;

// Pages the process has touched for the first time since it started (minor page faults).
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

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

void BM_EncodeNodeListPerNode(benchmark::State& state) {
    const auto nodes = BenchNodes(int(state.range(0)));
    for (auto _ : state) {
        auto stream = EncodeNodeList(nodes);
        benchmark::DoNotOptimize(stream.data());
    }
    state.counters["ns_per_node"] = benchmark::Counter(double(state.iterations()) * double(state.range(0)) / 1e9,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EncodeNodeListPerNode)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The cost per node from 1,000 to 100,000 nodes: it should stay flat. faults_per_decode counts
// the pages a decode touches for the first time: a decode whose working set glibc hands back to
// the kernel between rounds pays a fault for each of its pages every round.
void BM_DecodeNodeListPerNode(benchmark::State& state) {
    const auto stream = EncodeNodeList(BenchNodes(int(state.range(0))));
    // The heap a game leaves: the encode of a list as large, done and freed before.
    (void)EncodeNodeList(BenchNodes(int(state.range(0))));
    const long faultsBefore = MinorFaults();
    for (auto _ : state) {
        auto nodes = DecodeNodeList(stream);
        benchmark::DoNotOptimize(nodes->data());
    }
    state.counters["faults_per_decode"] = double(MinorFaults() - faultsBefore) / double(state.iterations());
    // Seconds per (nodes / 1e9): nanoseconds per node.
    state.counters["ns_per_node"] = benchmark::Counter(double(state.iterations()) * double(state.range(0)) / 1e9,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecodeNodeListPerNode)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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

namespace {

bool WriteFile(const std::string& path, const void* bytes, size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

bool WriteSamples(const std::string& dir) {
    const auto nodes = BenchNodes(kNodes);
    std::vector<std::string> paths;
    for (const NodeFields& node : nodes) paths.push_back(*node.path);
    const auto stream = EncodeNodeList(nodes);
    const std::string index = Serialize(std::span<const std::string>(paths));
    const std::string language = Serialize(LanguageType::Jp);
    const std::string stamp = Serialize(DateTime{638452197020000000, DateTimeKind::Utc});
    return WriteFile(dir + "/data.bin", stream.data(), stream.size()) &&
           WriteFile(dir + "/index.txt", index.data(), index.size()) &&
           WriteFile(dir + "/language.txt", language.data(), language.size()) &&
           WriteFile(dir + "/datetime.txt", stamp.data(), stamp.size());
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kSamples = "--write-samples=";
    for (int i = 1; i < argc; i++) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kSamples)) return WriteSamples(std::string(arg.substr(kSamples.size()))) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
