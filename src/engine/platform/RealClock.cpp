#include "engine/platform/RealClock.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/World.h"

namespace engine {

namespace {
using Steady = std::chrono::steady_clock;
}  // namespace

SystemClock::SystemClock() : startTicks(Steady::now().time_since_epoch().count()) {}

double SystemClock::Now() const {
    // Subtracting as integers first keeps the full tick precision; only the difference becomes a
    // double.
    const auto ticks = Steady::now().time_since_epoch().count() - startTicks;
    return double(ticks) * double(Steady::period::num) / double(Steady::period::den);
}

// A browser's main thread cannot block: a sleep there would only spin, holding the frame the
// browser is waiting for. Its frames are paced by the animation frames instead, so the clock's
// waits return at once.
void SystemClock::SleepMilliseconds(int milliseconds) {
#ifndef __EMSCRIPTEN__
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
#else
    (void)milliseconds;
#endif
}

void RealClock::SleepSeconds(double seconds) {
    // A wait of 2.7 ms asks for 2 ms, and one under 1 ms does not sleep.
    if (seconds > 0) SleepMilliseconds(int(std::floor(seconds * 1000.0)));
}

void SystemClock::SleepSeconds(double seconds) {
#ifndef __EMSCRIPTEN__
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
#else
    (void)seconds;
#endif
}

void SystemClock::SpinUntil(double seconds) {
#ifndef __EMSCRIPTEN__
    while (Now() < seconds) {
    }
#else
    (void)seconds;
#endif
}

RealTime::RealTime() : active(std::make_unique<SystemClock>()) {}

RealClock& RealTime::Current() { return World::Current().registry.Get<RealTime>().clock(); }

RealClock& RealTime::Of(World& world) { return world.registry.Get<RealTime>().clock(); }

void RealTime::SetClock(std::unique_ptr<RealClock> clock) {
    active = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

}  // namespace engine
