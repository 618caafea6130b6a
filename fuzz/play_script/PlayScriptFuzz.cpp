// Any bytes as a play script: refused with a reason, or a script the runner can play as it
// stands: a frame length above 0 and at most 1 s, counts and waits in their ranges, points that
// are numbers, keys it knows, an "until" it can read back, shot names that stay in their folder.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Tools/PlayScript/PlayScript.h"
#include "game/Tools/PlayScript/PlayScriptKeys.h"

namespace {
bool Finite(glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = PlayScript::Parse(text, &error);
    if (!script) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (!(script->dt > 0 && script->dt <= 1)) __builtin_trap();
    using Kind = PlayScript::Step::Kind;
    for (const PlayScript::Step& step : script->steps) {
        if (!(step.seconds >= 0 && step.seconds <= 86400)) __builtin_trap();
        switch (step.kind) {
        case Kind::Frames:
            if (step.frames < 0 || step.frames > 10000000) __builtin_trap();
            break;
        case Kind::Until: {
            const auto fields = nlohmann::ordered_json::parse(step.until, nullptr, false);
            if (!fields.is_object()) __builtin_trap();
            break;
        }
        case Kind::Tap:
            if (step.name.empty()) __builtin_trap();
            break;
        case Kind::TapAt:
            if (!Finite(step.at)) __builtin_trap();
            break;
        case Kind::Drag:
            if (step.path.empty()) __builtin_trap();
            for (glm::vec2 p : step.path)
                if (!Finite(p)) __builtin_trap();
            break;
        case Kind::Key:
            if (!PlayScriptKeys::FromName(step.name)) __builtin_trap();
            for (const std::string& held : step.hold)
                if (!PlayScriptKeys::FromName(held)) __builtin_trap();
            break;
        case Kind::Autopilot:
            if ((step.name != "attempt" && step.name != "all") || step.attempts < 1 || step.attempts > 100)
                __builtin_trap();
            break;
        case Kind::Shot:
            if (step.name.empty() || step.name[0] == '.' || step.name.find('/') != std::string::npos) __builtin_trap();
            break;
        case Kind::Seconds:
        case Kind::Text: break;
        }
    }
    return 0;
}
