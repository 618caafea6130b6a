// Any bytes as a scenario: refused with a reason, or a scenario that a run can mean (a frame
// count from 0 to the limit, a positive frame length).
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/Tools/Scenario/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto scenario = Scenario::Parse(text, &error);
    if (!scenario) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (scenario->frames < 0 || scenario->frames > Scenario::kMaxFrames || !(scenario->dt > 0)) __builtin_trap();
    return 0;
}
