#pragma once
// The wall clock, for the few things that must wait in real time (the frame pacer). Everything
// else runs on the frame's time (Time.h). Tests give the World a clock of their own, whose sleeps
// and spins just move its time forward, so pacing can be checked without waiting.
#include <memory>

namespace engine {

class World;

class RealClock {
public:
    virtual ~RealClock() = default;
    // Seconds since the clock was made (monotonic).
    virtual double Now() const = 0;
    // Blocks the calling thread for about `milliseconds` (the system may wake it a little late).
    virtual void SleepMilliseconds(int milliseconds) = 0;
    // The same to a fraction of a millisecond where the clock can (the system clock can, to
    // tens of microseconds on Linux); by default whole milliseconds, rounded down.
    virtual void SleepSeconds(double seconds);
    // Busy-waits until Now() >= `seconds`, for the precision a sleep cannot give.
    virtual void SpinUntil(double seconds) = 0;
};

// std::chrono::steady_clock and std::this_thread::sleep_for.
class SystemClock final : public RealClock {
public:
    SystemClock();
    double Now() const override;
    void SleepMilliseconds(int milliseconds) override;
    void SleepSeconds(double seconds) override;
    void SpinUntil(double seconds) override;

private:
    long long startTicks;  // steady_clock ticks at construction
};

// The World's real clock (a SystemClock unless a test installs another). Main thread only.
class RealTime {
public:
    RealTime();
    static RealClock& Current();
    static RealClock& Of(World& world);

    RealClock& clock() { return *active; }
    // Replaces the clock (null: back to the system clock).
    void SetClock(std::unique_ptr<RealClock> clock);

private:
    std::unique_ptr<RealClock> active;
};

}  // namespace engine
