#pragma once
// Runs work(i) for every i in [0, count) on a few threads at once (the calling thread among
// them) and returns when all are done. For independent, thread-safe work only: decoding files
// into memory, say, never touching a World, its objects or its log.
#include <cstddef>
#include <functional>

namespace engine {

void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace engine
