#pragma once
// A fresh World for one test: headless, seed 1, its own temporary data folder (removed
// afterwards), current while the fixture lives. Step it frame by frame:
//     TestWorld world;
//     world.Frames(3);              // three frames of 1/60 s
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace testing_support {

class TestWorld {
public:
    explicit TestWorld(uint32_t seed = 1);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;

    engine::World& operator*() { return *world; }
    engine::World* operator->() { return world.get(); }
    engine::World& get() { return *world; }

    // Runs `count` frames of `dt` seconds each.
    void Frames(int count, double dt = 1.0 / 60.0);
    // Runs frames of `dt` until at least `seconds` of unscaled time have passed.
    void Seconds(double seconds, double dt = 1.0 / 60.0);

    const std::filesystem::path& dataDir() const { return folder; }

    // A relaunch of the same installation: ends this World and starts a new one (same seed) on
    // the same data folder. Flush the key-value store first to keep what was stored.
    void Restart();

private:
    uint32_t seed;
    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
};

}  // namespace testing_support
