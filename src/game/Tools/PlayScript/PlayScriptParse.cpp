// PlayScript::Parse: the reader of a play script (docs/play-script.md), apart from the runner so
// that it can be read (and fuzzed) without the game.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Tools/PlayScript/PlayScript.h"
#include "game/Tools/PlayScript/PlayScriptKeys.h"

namespace {

// A coordinate beyond a float's range would not convert (and a drag along it would move the
// pointer to nowhere): such a point is refused, not rounded to infinity.
bool IsCoordinate(const nlohmann::json& v) {
    // The type test comes first because get<double> throws on a value that is not a number. The
    // range 0 to 1 is not required, so a point outside the viewport passes, while 1e39 is refused,
    // as a float ends near 3.4e38.
    return v.is_number() && std::fabs(v.get<double>()) <= double(std::numeric_limits<float>::max());
}

// The most frames one step may run (as `frames` allows): a `dt` so short that a step's seconds
// take more would run for ever, near enough.
constexpr double kFrameLimit = 10000000;

// A stream's default format keeps six significant digits, so a tiny dt such as 1e-9 stays readable
// in an error; std::to_string would show it as 0.000000.
std::string FormatNumber(double v) {
    std::ostringstream text;
    text << v;
    return text.str();
}

// A key the object does not know is refused: a typo ("timout") would silently take the default.
void OnlyKeys(const nlohmann::json& o, std::initializer_list<const char*> known, const std::string& where) {
    // Throws at the first key that is not in `known`, listing the allowed ones. `where` is the
    // "step N: " prefix, or empty for the script's top level.
    for (const auto& [key, value] : o.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (found) continue;
        std::string list;
        for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + "\"" + k + "\"";
        throw std::runtime_error(where + "unknown key \"" + key + "\" (known here: " + list + ")");
    }
}

glm::vec2 ReadPoint(const nlohmann::json& j) {
    // The order of the tests matters: the size is known to be 2 before j[0] and j[1] are read,
    // since indexing a const array past its end is undefined.
    if (!j.is_array() || j.size() != 2 || !IsCoordinate(j[0]) || !IsCoordinate(j[1]))
        throw std::runtime_error("a point is [x, y] in viewport units");
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

// Every check below throws, and the one catch at the end turns that into an empty result plus the
// message. The script is built in a local, so a caller never sees one that is half read.
std::optional<PlayScript> PlayScript::Parse(const std::string& jsonText, std::string* error) {
    try {
        nlohmann::json j = nlohmann::json::parse(jsonText);
        if (!j.is_object()) throw std::runtime_error("a play script is a JSON object");
        OnlyKeys(j, {"seed", "dt", "language", "steps"}, "");
        PlayScript s;
        if (j.contains("seed")) {
            // Read as 64 bits so that the range is tested before narrowing to uint32_t. An
            // unsigned value too large for int64_t turns negative and fails the first bound. 1.0
            // is refused too, because JSON text with a decimal point is read as a float.
            if (!j["seed"].is_number_integer() || j["seed"].get<int64_t>() < 0 || j["seed"].get<int64_t>() > 0xFFFFFFFFll)
                throw std::runtime_error("seed must be an integer from 0 to 4294967295");
            s.seed = j["seed"].get<uint32_t>();
        }
        if (j.contains("dt")) {
            if (!j["dt"].is_number()) throw std::runtime_error("dt must be a number");
            s.dt = j["dt"].get<double>();
            // Zero must stay out: the frame check at the end divides each step's seconds by dt.
            if (!(s.dt > 0 && s.dt <= 1)) throw std::runtime_error("dt must be above 0 and at most 1");
        }
        if (j.contains("language")) {
            if (!j["language"].is_string()) throw std::runtime_error("language must be a string");
            s.language = j["language"].get<std::string>();
        }
        // value() returns a temporary, which the const reference keeps alive to the end of the
        // block. Without "steps" the script is valid and empty; "steps": null is not an array and
        // is refused.
        const nlohmann::json& steps = j.value("steps", nlohmann::json::array());
        if (!steps.is_array()) throw std::runtime_error("steps must be an array");
        for (size_t i = 0; i < steps.size(); ++i) {
            const nlohmann::json& o = steps[i];
            // Steps count from 1 in messages, so the first entry of the array is "step 1".
            const std::string where = "step " + std::to_string(i + 1) + ": ";
            if (!o.is_object()) throw std::runtime_error(where + "a step is a JSON object");
            Step step;
            auto seconds = [&](const char* key) {
                const nlohmann::json& v = o.at(key);
                // A full day at a dt of 1/60 is 5184000 frames and passes the frame check at the
                // end; at a dt of 0.001 it would be 86400000 and the script is refused there.
                // Default times go through that check as well.
                if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 86400)
                    throw std::runtime_error(where + key + " must be a number of seconds from 0 to 86400");
                return v.get<double>();
            };
            // The first key found in this chain decides the step's kind, and OnlyKeys then refuses
            // what belongs to another kind: {"frames": 10, "tap": "x"} is an error, not two steps.
            // A new kind needs its own branch and its own key list.
            if (o.contains("frames")) {
                step.kind = Step::Kind::Frames;
                OnlyKeys(o, {"frames"}, where);
                const nlohmann::json& v = o["frames"];
                // Tested as 64 bits before the narrowing to int. `seconds` stays 0 for this kind,
                // so this bound is the one that limits its length.
                if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 10000000)
                    throw std::runtime_error(where + "frames must be an integer from 0 to 10000000");
                step.frames = v.get<int>();
            } else if (o.contains("until")) {
                step.kind = Step::Kind::Until;
                OnlyKeys(o, {"until", "timeout"}, where);
                if (!o["until"].is_object()) throw std::runtime_error(where + "until is an object of fields");
                // Kept as text, so PlayScript.h needs no JSON type.
                step.until = o["until"].dump();
                step.seconds = o.contains("timeout") ? seconds("timeout") : 60.0;
            } else if (o.contains("seconds") && !o.contains("drag")) {
                // A drag has a "seconds" of its own, so the condition leaves such a step to the
                // drag branch further down.
                step.kind = Step::Kind::Seconds;
                OnlyKeys(o, {"seconds"}, where);
                step.seconds = seconds("seconds");
            } else if (o.contains("tap")) {
                step.kind = Step::Kind::Tap;
                OnlyKeys(o, {"tap"}, where);
                step.seconds = 0.1;  // held down this long
                // A value that is not a string makes get throw, which ends in the same catch as
                // the checks written here.
                step.name = o["tap"].get<std::string>();
                if (step.name.empty()) throw std::runtime_error(where + "tap needs a control name");
            } else if (o.contains("tapAt")) {
                step.kind = Step::Kind::TapAt;
                OnlyKeys(o, {"tapAt"}, where);
                step.seconds = 0.1;
                step.at = ReadPoint(o["tapAt"]);
            } else if (o.contains("drag")) {
                step.kind = Step::Kind::Drag;
                OnlyKeys(o, {"drag", "seconds"}, where);
                // A single point is enough for a drag; only an empty list is refused.
                if (!o["drag"].is_array() || o["drag"].empty())
                    throw std::runtime_error(where + "drag is a list of points [x, y]");
                for (const auto& p : o["drag"]) step.path.push_back(ReadPoint(p));
                step.seconds = o.contains("seconds") ? seconds("seconds") : 0.5;
            } else if (o.contains("key")) {
                step.kind = Step::Kind::Key;
                OnlyKeys(o, {"key", "hold"}, where);
                step.name = o["key"].get<std::string>();
                // The name is looked up only to test it, so a misspelt key fails while reading
                // instead of in the middle of a run. The step keeps the name, not the key code.
                if (!PlayScriptKeys::FromName(step.name)) throw std::runtime_error(where + "unknown key " + step.name);
                if (o.contains("hold")) {
                    if (!o["hold"].is_array()) throw std::runtime_error(where + "hold is a list of key names");
                    for (const auto& held : o["hold"]) {
                        // The type test guards the get after it, and dump() in the message can
                        // show a value of any type. An empty list passes and holds nothing.
                        if (!held.is_string() || !PlayScriptKeys::FromName(held.get<std::string>()))
                            throw std::runtime_error(where + "unknown key to hold " + held.dump());
                        step.hold.push_back(held.get<std::string>());
                    }
                }
            } else if (o.contains("text")) {
                step.kind = Step::Kind::Text;
                OnlyKeys(o, {"text"}, where);
                // Unlike a tap or a shot, an empty text is accepted.
                step.name = o["text"].get<std::string>();
            } else if (o.contains("autopilot")) {
                step.kind = Step::Kind::Autopilot;
                OnlyKeys(o, {"autopilot", "timeout", "attempts"}, where);
                if (!o["autopilot"].is_string() || (o["autopilot"] != "attempt" && o["autopilot"] != "all"))
                    throw std::runtime_error(where + "autopilot is \"attempt\" or \"all\"");
                step.name = o["autopilot"].get<std::string>();
                // Needs step.name set on the line above, as the default depends on it: 7200 s for
                // "all", 600 s for "attempt". At a dt of 0.0005 the 7200 s would be 14400000
                // frames, so such a script must give a shorter timeout.
                step.seconds = o.contains("timeout") ? seconds("timeout") : (step.name == "all" ? 7200.0 : 600.0);
                if (o.contains("attempts")) {
                    const nlohmann::json& v = o["attempts"];
                    if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > 100)
                        throw std::runtime_error(where + "attempts must be an integer from 1 to 100");
                    step.attempts = v.get<int>();
                }
            } else if (o.contains("shot")) {
                step.kind = Step::Kind::Shot;
                OnlyKeys(o, {"shot"}, where);
                step.name = o["shot"].get<std::string>();
                // "shots/a.png" and ".a.png" both fail here; no file extension is demanded.
                if (step.name.empty() || step.name.find('/') != std::string::npos || step.name[0] == '.')
                    throw std::runtime_error(where + "a shot's name is a plain file name without a folder");
            } else {
                // An empty object also ends here, and the message quotes the whole step.
                throw std::runtime_error(where + "unknown step " + o.dump());
            }
            s.steps.push_back(std::move(step));
        }
        // Every step's span in frames of `dt` within the frame limit.
        for (size_t i = 0; i < s.steps.size(); ++i)
            if (s.steps[i].seconds / s.dt > kFrameLimit)
                throw std::runtime_error("step " + std::to_string(i + 1) + ": at a dt of " + FormatNumber(s.dt) + " its " +
                                         FormatNumber(s.steps[i].seconds) + " s take more than 10000000 frames");
        return s;
    } catch (const std::exception& e) {
        // `error` may be null and is written only on failure, so after a success it still holds
        // whatever the caller had in it. Errors thrown by the JSON library arrive here too, as
        // they derive from std::exception.
        if (error) *error = e.what();
        return std::nullopt;
    }
}
