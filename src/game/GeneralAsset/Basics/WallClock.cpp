/*
 * Gives the current time as 100 ns ticks and breaks ticks down into calendar fields. Every reading
 * starts in UtcTicksNow, which asks the current World's PinnedClock before the system clock; Now
 * shifts that reading by the zone offset, and LocalTimeStamp formats the shifted fields.
 */
#include "game/GeneralAsset/Basics/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/World.h"

namespace WallClock {

namespace {

struct PinnedClock {
    std::optional<int64_t> utcTicks;
    // Runs with the World's unscaled time from this instant (headless runs).
    std::optional<int64_t> followFrom;
};

constexpr int64_t kTicksPerDay = 864'000'000'000;

int64_t UtcTicksNow() {
    if (engine::World* world = engine::World::CurrentOrNull())
        if (PinnedClock* pinned = world->registry.Find<PinnedClock>()) {
            // A pin wins over followFrom when both are set.
            if (pinned->utcTicks) return *pinned->utcTicks;
            // One second is 1e7 ticks, so at unscaledTime 2.5 the clock reads followFrom +
            // 25,000,000.
            if (pinned->followFrom)
                return *pinned->followFrom + int64_t(world->time.unscaledTime * 1e7);
        }
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

// Days since 0001-01-01 to a civil date and back (proleptic Gregorian), after H. Hinnant.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Shift to days since 0000-03-01.
    int64_t z = days + 306;
    // Division rounds toward zero, so negative days are moved down first to land in the right
    // 400-year era of 146097 days.
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    // Years here begin on 1 March, which puts the leap day last. For 2024-02-29, doe is 8765, yoe
    // 23 and doy 365; mp becomes 11, giving day 29, month 2, and the year goes from 2023 to 2024.
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(y + (month <= 2 ? 1 : 0));
}

}  // namespace

DateTime UtcNow() { return DateTime{UtcTicksNow(), DateTimeKind::Utc}; }

DateTime ToLocal(const DateTime& utc) {
    std::time_t seconds = std::time_t((utc.ticks - kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset, daylight saving included, is added to the original ticks, so the fraction of a
    // second survives.
    return DateTime{utc.ticks + int64_t(local.tm_gmtoff) * DateTime::kTicksPerSecond, DateTimeKind::Local};
}

DateTime Now() { return ToLocal(UtcNow()); }

Fields FieldsOf(const DateTime& value) {
    Fields fields;
    int64_t days = value.ticks / kTicksPerDay;
    int64_t secondOfDay = (value.ticks % kTicksPerDay) / DateTime::kTicksPerSecond;
    CivilFromDays(days, fields.year, fields.month, fields.day);
    fields.hour = int(secondOfDay / 3600);
    fields.minute = int(secondOfDay / 60 % 60);
    fields.second = int(secondOfDay % 60);
    return fields;
}

std::string LocalTimeStamp() {
    Fields now = FieldsOf(Now());
    // Hours 0 and 12 both become 12, and 19 becomes 7.
    int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
    char text[32];
    std::snprintf(text, sizeof text, "%04d_%02d_%02d_%02d%02d%02d", now.year, now.month, now.day, hour12,
                  now.minute, now.second);
    return text;
}

void FollowGameTime(int64_t utcTicks) {
    if (engine::World* world = engine::World::CurrentOrNull()) world->registry.Get<PinnedClock>().followFrom = utcTicks;
}

// An empty optional removes the pin, and readings fall back to followFrom or the system clock.
void Pin(std::optional<int64_t> utcTicks) { engine::World::Current().registry.Get<PinnedClock>().utcTicks = utcTicks; }

}  // namespace WallClock
