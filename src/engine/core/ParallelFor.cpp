#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    // A handful of threads is plenty for a start-up's files; more only add their own start-up.
#ifdef __EMSCRIPTEN__
    // A single-threaded build (the browser's) runs the work inline.
    const size_t threads = 1;
#else
    const size_t threads = std::min<size_t>({count, std::max(1u, std::thread::hardware_concurrency()), 8});
#endif
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
    run();
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace engine
