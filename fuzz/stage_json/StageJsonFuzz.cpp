// Any bytes as a stage file: refused with a reason, or a stage the game can play (at least one
// food, each with a flip count from 0 to 99, a star count of 0 or more), named as asked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/Scripts/Stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto stage = Stage::FromJson("fuzz", text, error);
    if (!stage) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (stage->name != "fuzz" || stage->entries.empty() || stage->requiredStars < 0) __builtin_trap();
    for (const Stage::Entry& e : stage->entries)
        if (e.flipNum < 0 || e.flipNum > 99) __builtin_trap();
    return 0;
}
