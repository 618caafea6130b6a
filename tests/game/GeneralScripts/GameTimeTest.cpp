/*
 * Checks the time stamps the game saves under a name and the spans measured from them, plus the
 * current hour and seconds. The tests pin WallClock where they need exact numbers: a flag is saved
 * at one moment, the clock is moved, and the span is read in several units.
 */
#include "game/GeneralScripts/GameTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Basics/WallClock.h"
#include "support/TestWorld.h"

namespace {
// 2024-03-05 07:15:02 UTC, a Tuesday.
constexpr int64_t kStamp = 638452197020000000;
// One hour in ticks of 100 ns: 3600 s times 10,000,000.
constexpr int64_t kHour = 36000000000;
}  // namespace

TEST(GameTime, SpansFromAStampInEveryUnit) {
    testing_support::TestWorld world;
    WallClock::Pin(kStamp);
    GameTime::Initialize();
    GameTime::SaveFlag("login");
    EXPECT_EQ(Prefs::GetNode("local/chrono/login_GameTime")->Type(), "generic");

    WallClock::Pin(kStamp + 36 * kHour);
    float span = 0;
    EXPECT_TRUE(GameTime::SpanInSeconds("login", span));
    EXPECT_FLOAT_EQ(span, 36 * 3600.0f);
    EXPECT_TRUE(GameTime::SpanInMinutes("login", span));
    EXPECT_FLOAT_EQ(span, 36 * 60.0f);
    EXPECT_TRUE(GameTime::SpanInHours("login", span));
    EXPECT_FLOAT_EQ(span, 36.0f);
    EXPECT_TRUE(GameTime::SpanInDays("login", span));
    EXPECT_FLOAT_EQ(span, 1.5f);

    // A value other than zero, to show that a failed lookup also resets the span to 0.
    span = 5;
    EXPECT_FALSE(GameTime::SpanInDays("never", span));
    EXPECT_EQ(span, 0.0f);
}

TEST(GameTime, AStampInTheFutureGivesANegativeSpan) {
    testing_support::TestWorld world;
    // The stamp lies 24 hours ahead, so now minus stamp is about -1 day. The clock is not pinned
    // in this test, hence the tolerance of 0.001 day, some 86 seconds.
    GameTime::SaveFlag("gift", std::chrono::hours(24));
    float days = 0;
    EXPECT_TRUE(GameTime::SpanInDays("gift", days));
    EXPECT_NEAR(days, -1.0f, 0.001f);
    DateTime stored;
    Prefs::local().Child("chrono").LoadData("gift_GameTime", stored);
    EXPECT_EQ(stored.kind, DateTimeKind::Utc);
}

TEST(GameTime, HourFollowsTheTimeZoneSecondsDoNot) {
    testing_support::TestWorld world;
    WallClock::Pin(kStamp);
    const char* previous = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer getenv gave. The pointer itself is later
    // only tested for null, to choose between restoring TZ and removing it.
    std::string saved = previous ? previous : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(GameTime::CurrentHour(), 7);
    EXPECT_EQ(GameTime::CurrentSeconds(), 2);
    ::setenv("TZ", "JST-9", 1);  // nine hours ahead of UTC, no zone data needed
    ::tzset();
    // 7 UTC plus 9 hours is 16; a shift by whole hours leaves the seconds at 2.
    EXPECT_EQ(GameTime::CurrentHour(), 16);
    EXPECT_EQ(GameTime::CurrentSeconds(), 2);
    if (previous) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
    ::tzset();
}
