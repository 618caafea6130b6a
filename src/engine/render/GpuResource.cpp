/*
 * Hands out process-wide change stamps from one atomic counter that starts at 1.
 */
#include "engine/render/GpuResource.h"

#include <atomic>

namespace engine {

unsigned long long NextChangeStamp() {
    static std::atomic<unsigned long long> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
