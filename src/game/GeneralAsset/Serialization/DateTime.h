#pragma once
// A date-time as the binary object encoding stores it: 100-nanosecond ticks since midnight of
// 1 January of year 1, and what those ticks are relative to.
#include <cstdint>

enum class DateTimeKind : uint8_t {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

struct DateTime {
    // Ticks of 23:59:59.9999999 on 31 December 9999, the last moment a date-time can hold.
    static constexpr int64_t kMaxTicks = 3155378975999999999;
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t ticks = 0;  // 0..kMaxTicks
    DateTimeKind kind = DateTimeKind::Unspecified;

    bool operator==(const DateTime&) const = default;
};
