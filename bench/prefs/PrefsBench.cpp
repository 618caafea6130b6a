// A tree write over 1,000 nodes (index rebuild, and with every node pending), a flush of 1,000
// changed entries of the key-value store (one SQLite transaction in WAL mode), and the flush the
// game makes most (play time and index), against 16.7 ms per frame at 60 Hz. The data folder is
// made in the temporary folder: where that is a tmpfs the disk syncs cost nothing, so compare
// figures from a disk only.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Save/Prefs.h"

namespace {

constexpr int kNodes = 1000;

// A World with its own data folder, removed afterwards.
struct BenchWorld {
    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
    BenchWorld() {
        folder = std::filesystem::temp_directory_path() / ("tosspan-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::WorldOptions options;
        options.dataDir = folder.string();
        world = std::make_unique<engine::World>(options);
    }
    ~BenchWorld() {
        world.reset();
        std::filesystem::remove_all(folder);
    }
};

// Paths shaped like the game's: stage records, flags, options.
void FillTree() {
    for (int i = 0; i < kNodes; ++i) {
        Prefs stage = Prefs::local().Child("Stage").Child("stage_" + std::to_string(i / 2));
        if (i % 2)
            stage.SaveData("bestScore", int32_t(i * 37));
        else
            stage.SaveData("playCount", int32_t(i));
    }
}

void BM_TreeWrite(benchmark::State& state) {
    BenchWorld bench;
    FillTree();
    bool allPending = state.range(0) != 0;
    for (auto _ : state) {
        if (allPending)
            for (Prefs::Node* node : Prefs::AllNodes()) node->isPending = true;
        Prefs::Write(false);
    }
    state.SetLabel(allPending ? "every node pending" : "index only");
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_TreeWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TreeWriteAndFlush(benchmark::State& state) {
    BenchWorld bench;
    FillTree();
    int generation = 0;
    for (auto _ : state) {
        Prefs::local().SaveData("generation", int32_t(++generation));
        for (Prefs::Node* node : Prefs::AllNodes()) node->isPending = true;
        Prefs::Write(true);
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_TreeWriteAndFlush)->Unit(benchmark::kMicrosecond);

void BM_Flush1000ChangedEntries(benchmark::State& state) {
    BenchWorld bench;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    std::vector<std::string> keys;
    for (int i = 0; i < kNodes; ++i) keys.push_back("local/Stage/stage_" + std::to_string(i) + "/bestScore");
    for (const std::string& key : keys) store.SetInt(key, 0);
    store.Flush();
    int32_t value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++value;
        for (const std::string& key : keys) store.SetInt(key, value);
        state.ResumeTiming();
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_Flush1000ChangedEntries)->Unit(benchmark::kMicrosecond);

// What the game flushes most: going to the background or quitting after a little play rewrites
// the play time (value and tag) and the index entry of a 1,000-node tree.
void BM_FlushAfterALittlePlay(benchmark::State& state) {
    BenchWorld bench;
    FillTree();
    Prefs::Write(true);
    float seconds = 0;
    for (auto _ : state) {
        // A new play time each round: SQLite writes nothing for a row rewritten unchanged.
        Prefs::SetPlaytime(seconds += 1);
        Prefs::Write(true);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FlushAfterALittlePlay)->Unit(benchmark::kMicrosecond);

}  // namespace
