// Scenario::Parse: the reader of a scenario file (docs/scenario-format.md), apart from the run
// so that it can be read (and fuzzed) without the scene.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Tools/Scenario/Scenario.h"

namespace {
using nlohmann::json;

std::runtime_error Wrong(const std::string& what) { return std::runtime_error(what); }

// The array and its size are checked before any element is read. Whole numbers pass as well as
// fractions, so [0, 1, 0.5] is fine, while two or four numbers are refused.
glm::vec3 ReadVec3(const json& j) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        throw Wrong("expected [x, y, z]");
    return glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}

// A whole number in [low, high]. JSON numbers written with a fraction or an exponent ("12.5",
// "1e3") are refused rather than rounded: a count the file did not say exactly is not run.
int64_t ReadWhole(const json& j, const std::string& key, int64_t low, int64_t high, const std::string& range) {
    if (!j.is_number_integer()) throw Wrong(key + " must be a whole number " + range);
    // The parser keeps non-negative whole numbers as unsigned, so they are compared unsigned:
    // 18446744073709551615 read as int64_t would turn into -1 and slip under the limit. This needs
    // `high` to be non-negative.
    if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(high) : j.get<int64_t>() > high)
        throw Wrong(key + " must be a whole number " + range);
    // Unsigned values skip the lower check, which holds as long as `low` is at most 0, as it is
    // for every caller here.
    if (!j.is_number_unsigned() && j.get<int64_t>() < low) throw Wrong(key + " must be a whole number " + range);
    return j.is_number_unsigned() ? int64_t(j.get<uint64_t>()) : j.get<int64_t>();
}

int ReadInt(const json& j, const std::string& key) {
    return int(ReadWhole(j, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                         "(a 32-bit integer)"));
}

}  // namespace

// Fills a local Scenario and returns it only at the end, so a failure halfway never hands out a
// partly read one. The helpers and the JSON library both report trouble by throwing, and the
// single catch turns that into `error`.
std::optional<Scenario> Scenario::Parse(const std::string& jsonText, std::string* error) {
    try {
        json j = json::parse(jsonText);
        if (!j.is_object()) throw Wrong("a scenario is a JSON object");
        Scenario s;
        if (j.contains("seed")) s.seed = uint32_t(ReadWhole(j["seed"], "seed", 0, UINT32_MAX, "from 0 to 4294967295"));
        // value() gives the default only when the key is absent; a string here throws instead of
        // falling back.
        s.dt = j.value("dt", s.dt);
        if (!j.contains("frames")) throw Wrong("frames is missing: say how many frames to run (0 to 10,000,000)");
        s.frames = int(ReadWhole(j["frames"], "frames", 0, kMaxFrames, "from 0 to 10,000,000"));
        s.fire = j.value("fire", true);
        s.raw = j.value("raw", true);
        for (const auto& f : j.value("foods", json::array())) {
            FoodPlacement p;
            p.kind = f.at("kind").get<std::string>();
            p.position = ReadVec3(f.at("position"));
            p.faceUp = f.value("faceUp", true);
            if (f.contains("velocity")) p.velocity = ReadVec3(f["velocity"]);
            s.foods.push_back(p);
        }
        s.spawn = j.value("spawn", std::vector<std::string>{});
        // Entries keep the file's order and need no sorting, because the run scans the whole list
        // on each frame. A frame outside the run simply never matches.
        for (const auto& m : j.value("pan", json::array()))
            s.pan.push_back(PanMove{ReadInt(m.at("frame"), "pan frame"), ReadVec3(m.at("move"))});
        for (const auto& p : j.value("pointer", json::array()))
            s.pointer.push_back(Pointer{ReadInt(p.at("frame"), "pointer frame"), p.at("x").get<float>(),
                                        p.at("y").get<float>(), p.value("held", true)});
        if (j.contains("jump")) s.jump = ReadInt(j["jump"], "jump");
        s.speedScale = j.value("speedScale", 1.0f);
        // The range is not checked here: the run clamps the level to 0..1, so 1.5 plays as 1.
        // Without the key the optional stays empty and the run leaves the oil alone.
        if (j.contains("oil")) s.oil = j["oil"].get<float>();
        s.trace = j.value("trace", false);
        if (j.contains("bringDish")) s.bringDish = ReadInt(j["bringDish"], "bringDish");
        // Both ends count: [3, 5] forbids moving on frames 3, 4 and 5.
        for (const auto& r : j.value("forbidMove", json::array())) {
            if (!r.is_array() || r.size() != 2) throw Wrong("forbidMove entries are [from, to]");
            s.forbidMove.emplace_back(ReadInt(r[0], "forbidMove frame"), ReadInt(r[1], "forbidMove frame"));
        }
        if (!(s.dt > 0)) throw Wrong("dt must be positive");
        return s;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
