#pragma once
// The wall clock, for what must follow the calendar rather than the frame: save time stamps,
// the "time" of a save folder and the game-time stamps. Gameplay never reads it.
// A test can pin it per World.
#include <cstdint>
#include <optional>
#include <string>

#include "game/GeneralAsset/Serialization/DateTime.h"

namespace WallClock {

// Ticks (100 ns) from 0001-01-01 to the Unix epoch.
constexpr int64_t kUnixEpochTicks = 621355968000000000;

// Now, in UTC (kind Utc).
DateTime UtcNow();
// Now, in the device's time zone (kind Local).
DateTime Now();
// The local calendar time of a UTC instant, as a Local date-time.
DateTime ToLocal(const DateTime& utc);

// The broken-down fields of a date-time's ticks (no time-zone conversion).
struct Fields {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};
Fields FieldsOf(const DateTime& value);

// The local time as "yyyy_MM_dd_hhmmss" with the hour on the 12-hour clock and no AM/PM mark
// (2024_03_05_071502).
std::string LocalTimeStamp();

// Makes the clock of the current World start at `utcTicks` and run with the World's unscaled
// time, so a headless run reads the same calendar whatever the machine's clock says.
void FollowGameTime(int64_t utcTicks);

// Pins the clock of the current World at `utcTicks`; nothing lets it run again.
void Pin(std::optional<int64_t> utcTicks);

}  // namespace WallClock
