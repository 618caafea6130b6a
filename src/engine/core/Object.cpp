/*
 * Hands out instance ids, counting up from 1, across threads.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

int Object::NextInstanceId() {
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
