// The replay's lines (docs/replay-format.md): Replay::Parse and Load, and the line writers, apart
// from what a replay does to a World so that it can be read (and fuzzed) on its own.
#include "engine/platform/Replay.h"

#include <algorithm>
#include <climits>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/nrbf/Base64.h"
#include "engine/nrbf/Utf8.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// 9999-12-31 23:59:59.9999999, the calendar's last tick.
constexpr int64_t kMaxCalendarTicks = 3155378975999999999;

// The index is the TouchPhase value: EventJson looks names up by it and ReadEvent casts the found
// index back, so the order here must follow the enum.
const char* const kPhaseNames[] = {"began", "moved", "stationary", "ended", "canceled"};

// Floats travel as the double they widen to: the text reads back to the very same float.
Json Number(float v) { return double(v); }

// Turns one event into an array of its name and then its values, the shape ReadEvent takes apart.
// Kinds that concern the application return from the first switch; an Input event leaves it and is
// written by the kind of its feed. A name or an order of values changed here must change in
// ReadEvent too.
Json EventJson(const ReplayEvent& e) {
    switch (e.kind) {
    case ReplayEvent::Kind::Focus: return Json::array({"focus", e.value});
    case ReplayEvent::Kind::Pause: return Json::array({"pause", e.value});
    case ReplayEvent::Kind::Desktop: return Json::array({"desktop", e.desktop[0], e.desktop[1], e.desktop[2]});
    case ReplayEvent::Kind::Action: return Json::array({"action", e.action});
    case ReplayEvent::Kind::Input: break;
    }
    const InputFeed& f = e.input;
    switch (f.kind) {
    case InputFeed::Kind::MousePosition: return Json::array({"pos", Number(f.position.x), Number(f.position.y)});
    case InputFeed::Kind::MouseButton: return Json::array({"button", f.button, f.held});
    case InputFeed::Kind::Key: return Json::array({"key", int(f.key), f.held});
    case InputFeed::Kind::Text: return Json::array({"text", f.text});
    case InputFeed::Kind::Scroll: return Json::array({"scroll", Number(f.scroll)});
    case InputFeed::Kind::Screen:
        return Json::array({"screen", Number(f.position.x), Number(f.position.y), Number(f.dpi)});
    case InputFeed::Kind::ReleaseAll: return Json::array({"release"});
    case InputFeed::Kind::Touches: {
        Json list = Json::array();
        // Each touch is an array of its own, such as [0, 12.0, 30.0, "moved"]. The clamp keeps a
        // phase value outside 0 to 4 from reading past the end of the name table.
        for (const Touch& t : f.touches)
            list.push_back(Json::array({t.fingerId, Number(t.position.x), Number(t.position.y),
                                        kPhaseNames[std::clamp(int(t.phase), 0, 4)]}));
        return Json::array({"touches", list});
    }
    }
    return Json::array();
}

// --- reading: every check throws a message, Parse adds the line ---

const Json& Arg(const Json& e, size_t i) {
    // Index 0 holds the name, so index i is also the number of values needed to reach it: asking
    // for index 2 of ["pos", 3] reports "pos needs 2 values". The caller must have checked that
    // e[0] exists and is a string, as ReadEvent does.
    if (i >= e.size()) throw std::runtime_error(e[0].get<std::string>() + " needs " + std::to_string(i) + " values");
    return e[i];
}

// A 32-bit float: a number beyond its range would not convert (and would not be written back as
// a number).
float ReadFloat(const Json& v, const char* what) {
    if (!v.is_number()) throw std::runtime_error(std::string(what) + " must be a number");
    const double d = v.get<double>();
    // Compared as a double, before the narrowing: 1e39 is a valid double but lies above FLT_MAX,
    // about 3.4e38, and is refused. The negated test would refuse a NaN as well.
    if (!(std::fabs(d) <= double(FLT_MAX))) throw std::runtime_error(std::string(what) + " must be a finite 32-bit float");
    return float(d);
}

bool ReadBool(const Json& v, const char* what) {
    if (!v.is_boolean()) throw std::runtime_error(std::string(what) + " must be true or false");
    return v.get<bool>();
}

// A whole number in [low, high]; a fraction or a number beyond it is refused, never cut down to
// another number.
int64_t ReadWhole(const Json& v, int64_t low, int64_t high, const std::string& message) {
    // Numbers the parser stored as unsigned are compared as unsigned, since 18446744073709551615
    // would turn into -1 as an int64_t and could pass. That branch does not look at `low`, so
    // `low` must be 0 or less and `high` must not be negative. A number written as 3.0 is a
    // floating-point value and is refused.
    const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(high)
                      : v.is_number_integer() ? v.get<int64_t>() >= low && v.get<int64_t>() <= high
                                              : false;
    if (!fits) throw std::runtime_error(message);
    return v.is_number_unsigned() ? int64_t(v.get<uint64_t>()) : v.get<int64_t>();
}

int ReadInt(const Json& v, const char* what) {
    return int(ReadWhole(v, INT32_MIN, INT32_MAX, std::string(what) + " must be a 32-bit integer"));
}

// Reads back what EventJson writes. A new ReplayEvent has the kind Input, so the branches for
// feeds set only the feed's kind, while the others set out.kind. Arg checks that the values needed
// are there; further values after them are ignored.
ReplayEvent ReadEvent(const Json& e) {
    if (!e.is_array() || e.empty() || !e[0].is_string())
        throw std::runtime_error("an input is an array that starts with its name");
    const std::string name = e[0].get<std::string>();
    ReplayEvent out;
    InputFeed& f = out.input;
    if (name == "focus" || name == "pause") {
        out.kind = name == "focus" ? ReplayEvent::Kind::Focus : ReplayEvent::Kind::Pause;
        out.value = ReadBool(Arg(e, 1), name.c_str());
    } else if (name == "desktop") {
        out.kind = ReplayEvent::Kind::Desktop;
        for (int i = 0; i < 3; ++i) {
            // The values follow the name, so desktop[0], the width, comes from index 1 and the
            // refresh rate from index 3.
            out.desktop[i] = ReadInt(Arg(e, size_t(i) + 1), "desktop");
            if (out.desktop[i] < 0) throw std::runtime_error("desktop sizes and rate are 0 or more");
        }
    } else if (name == "action") {
        out.kind = ReplayEvent::Kind::Action;
        // Arg has proved that index 1 exists, so the plain e[1] on the next line is within the
        // array.
        if (!Arg(e, 1).is_string()) throw std::runtime_error("an action is a string");
        out.action = e[1].get<std::string>();
    } else if (name == "pos") {
        f.kind = InputFeed::Kind::MousePosition;
        f.position = {ReadFloat(Arg(e, 1), "pos x"), ReadFloat(Arg(e, 2), "pos y")};
    } else if (name == "button") {
        f.kind = InputFeed::Kind::MouseButton;
        f.button = ReadInt(Arg(e, 1), "button");
        if (f.button < 0 || f.button > 2) throw std::runtime_error("button must be 0, 1 or 2");
        f.held = ReadBool(Arg(e, 2), "button held");
    } else if (name == "key") {
        f.kind = InputFeed::Kind::Key;
        const int code = ReadInt(Arg(e, 1), "key");
        // Accepts 1 up to KeyCode::Count - 1. The check comes before the cast, so no number
        // outside that range becomes a KeyCode.
        if (code <= 0 || code >= int(KeyCode::Count)) throw std::runtime_error("no key " + std::to_string(code));
        f.key = KeyCode(code);
        f.held = ReadBool(Arg(e, 2), "key held");
    } else if (name == "text") {
        f.kind = InputFeed::Kind::Text;
        if (!Arg(e, 1).is_string()) throw std::runtime_error("text must be a string");
        f.text = e[1].get<std::string>();
    } else if (name == "scroll") {
        f.kind = InputFeed::Kind::Scroll;
        f.scroll = ReadFloat(Arg(e, 1), "scroll");
    } else if (name == "screen") {
        f.kind = InputFeed::Kind::Screen;
        f.position = {ReadFloat(Arg(e, 1), "screen width"), ReadFloat(Arg(e, 2), "screen height")};
        f.dpi = ReadFloat(Arg(e, 3), "screen dpi");
    } else if (name == "release") {
        f.kind = InputFeed::Kind::ReleaseAll;
    } else if (name == "touches") {
        f.kind = InputFeed::Kind::Touches;
        const Json& list = Arg(e, 1);
        if (!list.is_array()) throw std::runtime_error("touches is a list of [finger, x, y, phase]");
        for (const Json& t : list) {
            // The exact size is required here, so the plain indexes 0 to 3 below need no Arg.
            if (!t.is_array() || t.size() != 4 || !t[3].is_string())
                throw std::runtime_error("a touch is [finger, x, y, phase]");
            Touch touch;
            touch.fingerId = ReadInt(t[0], "finger");
            touch.position = {ReadFloat(t[1], "touch x"), ReadFloat(t[2], "touch y")};
            const std::string phase = t[3].get<std::string>();
            // Becomes the index of the matching name, which is also the phase's value: "ended"
            // gives 3. It stays -1 for an unknown name.
            int found = -1;
            for (int i = 0; i < 5; ++i)
                if (phase == kPhaseNames[i]) found = i;
            if (found < 0) throw std::runtime_error("no touch phase " + phase);
            touch.phase = TouchPhase(found);
            f.touches.push_back(touch);
        }
    } else {
        throw std::runtime_error("unknown input " + name);
    }
    return out;
}

// Reads the first line and fills a header, or throws. Fields are fetched with at(), which throws
// when one is missing, or are tested with contains() first: on a const Json, operator[] must not
// be given an absent key. The library's exceptions derive from std::exception, so Parse reports
// them like the messages thrown here.
ReplayHeader ReadHeader(const Json& j) {
    if (!j.is_object() || !j.contains("replay")) throw std::runtime_error("not a replay (no \"replay\" version)");
    // Tested before the other fields, so a file of another version is refused for its version and
    // not for some field that differs.
    if (!j["replay"].is_number_integer() || j["replay"] != ReplayHeader::kVersion)
        throw std::runtime_error("replay version " + j["replay"].dump() + " is not " +
                                 std::to_string(ReplayHeader::kVersion));
    ReplayHeader h;
    h.seed = uint32_t(ReadWhole(j.at("seed"), 0, UINT32_MAX, "seed must be an integer from 0 to 4294967295"));
    if (!j.at("language").is_string()) throw std::runtime_error("language must be a string");
    h.language = j["language"].get<std::string>();
    // The calendar runs on from here by the game's clock: beyond the last day of year 9999 it
    // would overflow.
    h.calendarTicks = ReadWhole(j.at("calendar"), 0, kMaxCalendarTicks,
                                "calendar must be an integer of ticks from 0 to " + std::to_string(kMaxCalendarTicks));
    const Json& screen = j.at("screen");
    if (!screen.is_array() || screen.size() != 3) throw std::runtime_error("screen is [width, height, dpi]");
    h.screen = {ReadFloat(screen[0], "screen width"), ReadFloat(screen[1], "screen height")};
    h.dpi = ReadFloat(screen[2], "screen dpi");
    // Every frame adds up to this much to the game's clock, which the calendar follows in whole
    // ticks: a clamp beyond a second is no frame, and a huge one overflows the calendar at once.
    h.maximumDeltaTime = ReadFloat(j.at("maxDeltaTime"), "maxDeltaTime");
    if (!(h.maximumDeltaTime > 0 && h.maximumDeltaTime <= 1))
        throw std::runtime_error("maxDeltaTime must be above 0 and at most 1 s");
    const Json& store = j.at("store");
    if (!store.is_array()) throw std::runtime_error("store is a list of entries");
    // Each entry has a key, plain or as Base64, and a value whose field name tells its kind. If an
    // entry has several value fields, the first one tested below wins: int, float, floatBits,
    // string, base64. The order of the list is kept.
    for (const Json& s : store) {
        std::string key;
        if (s.is_object() && s.contains("key") && s["key"].is_string()) {
            key = s["key"].get<std::string>();
        } else if (s.is_object() && s.contains("keyBase64") && s["keyBase64"].is_string()) {
            auto bytes = Base64Decode(s["keyBase64"].get<std::string>());
            if (!bytes) throw std::runtime_error("a keyBase64 is not Base64");
            key.assign(bytes->begin(), bytes->end());
        } else {
            throw std::runtime_error("a store entry is {\"key\": ..., and its value}");
        }
        StoreEntry entry;
        if (s.contains("int")) {
            entry.kind = StoreKind::Int;
            entry.intValue = int32_t(ReadWhole(s["int"], INT32_MIN, INT32_MAX, "an int entry holds a 32-bit integer"));
        } else if (s.contains("float")) {
            entry.kind = StoreKind::Float;
            entry.floatValue = ReadFloat(s["float"], "a float entry");
        } else if (s.contains("floatBits")) {
            entry.kind = StoreKind::Float;
            // Carries the floats that JSON numbers cannot: 2139095040 is 0x7F800000, the bits of
            // positive infinity. Copying the bits also keeps a NaN's payload, which a conversion
            // by value would not do.
            const auto bits = uint32_t(ReadWhole(s["floatBits"], 0, UINT32_MAX, "floatBits is an integer from 0 to 4294967295"));
            std::memcpy(&entry.floatValue, &bits, sizeof bits);
        } else if (s.contains("string")) {
            entry.kind = StoreKind::String;
            if (!s["string"].is_string()) throw std::runtime_error("a string entry holds a string");
            entry.stringValue = s["string"].get<std::string>();
        } else if (s.contains("base64")) {
            entry.kind = StoreKind::String;
            // get() throws by itself when the value is not a string, so only the decoding needs a
            // check here.
            auto bytes = Base64Decode(s["base64"].get<std::string>());
            if (!bytes) throw std::runtime_error("a base64 entry is not Base64");
            entry.stringValue.assign(bytes->begin(), bytes->end());
        } else {
            throw std::runtime_error("the store entry " + key + " has no value");
        }
        h.store.emplace_back(std::move(key), std::move(entry));
    }
    return h;
}

// Serves both a frame's "in" and the end line's "end". One bad event refuses the whole list, as
// the exception passes through.
std::vector<ReplayEvent> ReadEvents(const Json& list) {
    if (!list.is_array()) throw std::runtime_error("in is a list of inputs");
    std::vector<ReplayEvent> events;
    for (const Json& e : list) events.push_back(ReadEvent(e));
    return events;
}

ReplayFrame ReadFrame(const Json& j) {
    if (!j.is_object() || !j.contains("dt")) throw std::runtime_error("a frame is {\"dt\": seconds, \"in\": [...]}");
    ReplayFrame frame;
    const Json& dt = j["dt"];
    // A length of 0 is allowed. It stays a double and is not limited to maximumDeltaTime, because
    // the frame stores the length from before the World's clamp.
    if (!dt.is_number() || !std::isfinite(dt.get<double>()) || dt.get<double>() < 0)
        throw std::runtime_error("dt must be a number of seconds, 0 or more");
    frame.dt = dt.get<double>();
    // FrameLine leaves "in" out for a frame without events, so its absence means an empty list.
    if (j.contains("in")) frame.events = ReadEvents(j["in"]);
    return frame;
}

}  // namespace

// Writes the fields in the order they are set, which ordered_json keeps. The dump() at the end is
// the strict one, which throws on text that is not UTF-8; keys and string entries are therefore
// tested first and go as Base64 when they fail.
std::string Replay::HeaderLine(const ReplayHeader& h) {
    Json j = Json::object();
    j["replay"] = ReplayHeader::kVersion;
    j["seed"] = h.seed;
    j["language"] = h.language;
    j["calendar"] = h.calendarTicks;
    j["screen"] = Json::array({Number(h.screen.x), Number(h.screen.y), Number(h.dpi)});
    j["maxDeltaTime"] = Number(h.maximumDeltaTime);
    Json store = Json::array();
    for (const auto& [key, entry] : h.store) {
        Json s = Json::object();
        if (nrbf::IsValidUtf8(key)) s["key"] = key;
        else s["keyBase64"] = Base64Encode({reinterpret_cast<const uint8_t*>(key.data()), key.size()});
        switch (entry.kind) {
        case StoreKind::Int: s["int"] = entry.intValue; break;
        case StoreKind::Float:
            // JSON has no infinity or NaN, and the library would write null for them, which
            // ReadFloat refuses. Such values go as their raw bits instead.
            if (std::isfinite(entry.floatValue)) {
                s["float"] = Number(entry.floatValue);
            } else {
                uint32_t bits = 0;
                std::memcpy(&bits, &entry.floatValue, sizeof bits);
                s["floatBits"] = bits;
            }
            break;
        case StoreKind::String:
            // JSON text is UTF-8; other bytes travel as Base64.
            if (nrbf::IsValidUtf8(entry.stringValue)) {
                s["string"] = entry.stringValue;
            } else {
                const auto* bytes = reinterpret_cast<const uint8_t*>(entry.stringValue.data());
                s["base64"] = Base64Encode({bytes, entry.stringValue.size()});
            }
            break;
        }
        store.push_back(std::move(s));
    }
    j["store"] = std::move(store);
    return j.dump();
}

// An empty list gives {"end":[]}, which Parse refuses, so a line is to be written only when
// something came after the last frame. Bytes that are not UTF-8 are replaced when dumped, so such
// text reads back changed.
std::string Replay::EndLine(const std::vector<ReplayEvent>& events) {
    Json in = Json::array();
    for (const ReplayEvent& e : events) in.push_back(EventJson(e));
    Json j = Json::object();
    j["end"] = std::move(in);
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Replay::FrameLine(const ReplayFrame& frame) {
    Json j = Json::object();
    j["dt"] = frame.dt;
    // Most of the line is saved for a frame without events: a length of 0.5 is just {"dt":0.5}.
    if (!frame.events.empty()) {
        Json in = Json::array();
        for (const ReplayEvent& e : frame.events) in.push_back(EventJson(e));
        j["in"] = std::move(in);
    }
    // Text that is not UTF-8 (a broken input method) is mended rather than refused.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads line by line: the first line that is not blank must be the header, then come frames, then
// at most one end line. Every failure below is thrown and caught in one place, which adds the line
// number and returns nothing, so a caller never gets half a replay.
std::optional<Replay> Replay::Parse(const std::string& text, std::string* error) {
    Replay replay;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool haveHeader = false;
    // getline drops the line feed, so the text itself has to tell whether its last line was
    // finished.
    const bool endsWithLineFeed = !text.empty() && text.back() == '\n';
    try {
        while (std::getline(in, line)) {
            ++number;
            // Blank lines are skipped but still counted, so the number in an error matches the
            // line in the file.
            if (line.empty()) continue;
            Json j;
            try {
                j = Json::parse(line);
            } catch (const Json::parse_error&) {
                // A recording ends wherever its program stopped: a cut last line is dropped.
                if (haveHeader && in.peek() == std::char_traits<char>::eof() && !endsWithLineFeed) break;
                // Reached when the bad line is the header, has more text after it, or was closed
                // by a line feed: none of these is a recording cut short.
                throw std::runtime_error("not JSON");
            }
            if (!haveHeader) {
                replay.header = ReadHeader(j);
                haveHeader = true;
            } else if (!replay.end.empty()) {
                // A non-empty `end` doubles as the sign that the end line has been read.
                throw std::runtime_error("nothing comes after the end line");
            } else if (j.is_object() && j.contains("end")) {
                replay.end = ReadEvents(j["end"]);
                // An empty list would leave that sign unset, and lines after it would be taken as
                // frames.
                if (replay.end.empty()) throw std::runtime_error("an end line holds what came after the last frame");
            } else {
                replay.frames.push_back(ReadFrame(j));
            }
        }
        if (!haveHeader) throw std::runtime_error("empty: no header line");
    } catch (const std::exception& e) {
        if (error) *error = "line " + std::to_string(std::max(number, 1)) + ": " + e.what();
        return std::nullopt;
    }
    return replay;
}

std::optional<Replay> Replay::Load(const std::string& path, std::string* error) {
    // Binary mode hands Parse the bytes as stored, without any translation of line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string why;
    auto replay = Parse(text.str(), &why);
    if (!replay && error) *error = path + ": " + why;
    return replay;
}

// Looks only at the first frame and takes the first screen feed in it. If the header says 540 x
// 960 and that frame feeds 1080 x 1920, the answer is 1080 x 1920; a feed in a later frame is a
// resize during the run and does not count.
glm::vec2 Replay::FirstScreen() const {
    if (!frames.empty())
        for (const ReplayEvent& e : frames.front().events)
            if (e.kind == ReplayEvent::Kind::Input && e.input.kind == InputFeed::Kind::Screen) return e.input.position;
    return header.screen;
}

}  // namespace engine
