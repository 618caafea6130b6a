#pragma once
// Named wall-clock time stamps under local/chrono (key <id> + "_GameTime", a "generic" node
// holding a UTC date-time) and the time elapsed since them. The game only initialises it; the
// stamps and spans serve callers that need wall-clock intervals. Main thread only.
#include <chrono>
#include <cstdint>
#include <string>

class Prefs;

class GameTime {
public:
    // A span of wall-clock time in 100-nanosecond ticks; std::chrono durations convert to it.
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    // The handle on local/chrono.
    static const Prefs& prefs();

    // Start-up step; nothing to load.
    static void Initialize();
    // Stamps `id` with the current UTC time (+ `offset`).
    static void SaveFlag(const std::string& id);
    static void SaveFlag(const std::string& id, TimeSpan offset);

    // Now minus the stamp of `id`, as a float in seconds / minutes / hours / days; false with
    // `span` = 0 when `id` has no stamp.
    static bool SpanInSeconds(const std::string& id, float& span);
    static bool SpanInMinutes(const std::string& id, float& span);
    static bool SpanInHours(const std::string& id, float& span);
    static bool SpanInDays(const std::string& id, float& span);

    // Hour of the day (0-23) in the device's time zone.
    static int CurrentHour();
    // Seconds field (0-59) of the current UTC time.
    static int CurrentSeconds();

    // Nothing to do: every stamp is saved when made.
    static void LoadData() {}
    static void SaveData() {}

private:
    static bool Span(const std::string& id, double ticksPerUnit, float& span);
};
