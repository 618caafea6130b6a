/*
 * Keeps UTC time stamps in the local preferences, one per id, and measures the time passed since.
 * SaveFlag writes a stamp, and the SpanIn methods share Span, differing only in the ticks they
 * divide by.
 */
#include "game/GeneralScripts/GameTime.h"

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Basics/WallClock.h"

namespace {
constexpr double kTicksPerSecond = 1e7;
std::string KeyOf(const std::string& id) { return id + "_GameTime"; }
}  // namespace

const Prefs& GameTime::prefs() {
    static const Prefs handle = Prefs::local().Child("chrono");
    return handle;
}

void GameTime::Initialize() { prefs(); }

void GameTime::SaveFlag(const std::string& id) { SaveFlag(id, TimeSpan::zero()); }

void GameTime::SaveFlag(const std::string& id, TimeSpan offset) {
    DateTime stamp = WallClock::UtcNow();
    // A positive offset puts the stamp in the future, so spans read negative until that moment
    // passes.
    stamp.ticks += offset.count();
    prefs().SaveData(KeyOf(id), stamp);
}

bool GameTime::Span(const std::string& id, double ticksPerUnit, float& span) {
    // A missing flag also gives 0, so only the return value tells it from one saved just now.
    if (!prefs().HasData(KeyOf(id))) {
        span = 0;
        return false;
    }
    DateTime stored;
    prefs().LoadData(KeyOf(id), stored, DateTime{});
    // Divides as double and narrows to float last: 900,000,000 ticks read in minutes give 1.5.
    span = float(double(WallClock::UtcNow().ticks - stored.ticks) / ticksPerUnit);
    return true;
}

bool GameTime::SpanInSeconds(const std::string& id, float& span) { return Span(id, kTicksPerSecond, span); }
bool GameTime::SpanInMinutes(const std::string& id, float& span) { return Span(id, kTicksPerSecond * 60, span); }
bool GameTime::SpanInHours(const std::string& id, float& span) { return Span(id, kTicksPerSecond * 3600, span); }
bool GameTime::SpanInDays(const std::string& id, float& span) { return Span(id, kTicksPerSecond * 86400, span); }

int GameTime::CurrentHour() { return WallClock::FieldsOf(WallClock::Now()).hour; }

int GameTime::CurrentSeconds() { return WallClock::FieldsOf(WallClock::UtcNow()).second; }
