/*
 * Hands out process-wide slot numbers from zero, a new one per call.
 */
#include "engine/core/Registry.h"

#include <atomic>

namespace engine {

size_t Registry::NextSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
