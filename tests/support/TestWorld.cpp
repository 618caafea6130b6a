/*
 * Gives a test its own folder and a World on it, which Restart builds for the constructor and
 * replaces later.
 */
#include "support/TestWorld.h"

#include <atomic>
#include <unistd.h>

namespace testing_support {

namespace {
std::filesystem::path MakeFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("tosspan-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}
}  // namespace

TestWorld::TestWorld(uint32_t seed) : seed(seed), folder(MakeFolder()) { Restart(); }

void TestWorld::Restart() {
    // The old World ends first, so two never hold the same folder.
    world.reset();
    engine::WorldOptions options;
    options.seed = seed;
    options.dataDir = folder.string();
    world = std::make_unique<engine::World>(options);
}

TestWorld::~TestWorld() {
    world.reset();
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void TestWorld::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) world->Step(dt);
}

void TestWorld::Seconds(double seconds, double dt) {
    // The 1e-9 absorbs rounding in summed steps, which could otherwise add a frame.
    double end = world->time.unscaledTime + seconds - 1e-9;
    while (world->time.unscaledTime < end) world->Step(dt);
}

}  // namespace testing_support
