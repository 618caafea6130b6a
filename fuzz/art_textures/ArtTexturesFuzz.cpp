// Any bytes as the texture list: read whole or not at all. A list that cannot be read leaves an
// empty table; the role lookups answer either way. Nothing is loaded from the disk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "game/Scripts/ArtTextures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ArtTextures art;
    art.LoadManifest(text, "/nonexistent-fuzz-root");
    if (!art.hasManifest()) {
        if (art.Food("Egg") || !art.dishModels().empty() || !art.dishParts().empty() || !art.backdrop().empty() ||
            !art.Particle("smoke").empty() || !art.Sizzle("oil").empty() || !art.Seasoning("Salt").empty())
            __builtin_trap();
        return 0;
    }
    (void)art.Has("egg_raw");
    (void)art.Food("Egg");
    (void)art.Particle("smoke");
    return 0;
}
