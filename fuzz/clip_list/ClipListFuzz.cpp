// Any bytes as the clip list: the music table is read without a failure escaping, and with no
// asset folder no entry has a clip to play, so none comes back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "game/GeneralScripts/BGM.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!BGM::ParseEntries(text, {}, "fuzz").empty()) __builtin_trap();
    return 0;
}
