/*
 * Runs ParallelFor over 0, 1, 7 and 1000 indices, counting calls per index in atomics so that
 * concurrent bodies cannot lose a count.
 */
#include "engine/core/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

TEST(ParallelFor, RunsEveryIndexExactlyOnce) {
    for (size_t count : {size_t(0), size_t(1), size_t(7), size_t(1000)}) {
        std::vector<std::atomic<int>> runs(count);
        engine::ParallelFor(count, [&](size_t i) { ++runs[i]; });
        for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << "index " << i << " of " << count;
    }
}

}  // namespace
