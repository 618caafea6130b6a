/*
 * Spaces out repeated loads with a wait that doubles up to a cap.
 */
#include "game/AdMob/AdLoadRetry.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

double AdLoadRetry::NextDelay() {
    // Successive calls return 30, 60, 120, 240, 300, 300: the doubled 480 is capped.
    const double delay = next;
    next = std::min(next * 2, kLongestSeconds);
    return delay;
}

engine::Routine AdLoadRetry::After(const std::string& what, std::function<void()> load) {
    const double delay = NextDelay();
    engine::Log::Info(fmt::format("Retrying the {} load in {} s.", what, delay));
    co_await engine::RealSeconds(delay);
    if (load) load();
}
