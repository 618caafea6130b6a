// Any bytes as a food kind file: refused with a reason, or a kind with an id.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/Food/FoodKind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto kind = FoodKind::Parse(text, &error);
    if (!kind && error.empty()) __builtin_trap();
    return 0;
}
