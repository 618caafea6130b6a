// Any bytes as the asset library's manifest: it is refused with a reason, or every entry it
// gives has an id, a list of the six and its own JSON text. No file is found (no roots).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "game/Lib/LibManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto entries = LibManifest::Parse(text, {}, error);
    if (!entries) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const LibEntry& entry : *entries) {
        if (entry.id.empty() || int(entry.list) < 0 || int(entry.list) >= LibListCount) __builtin_trap();
        if (entry.json.empty() || !entry.path.empty()) __builtin_trap();
    }
    return 0;
}
