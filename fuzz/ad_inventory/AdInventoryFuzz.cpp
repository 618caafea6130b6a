// Any bytes as the offline advertising inventory: refused with a reason, or creatives that each
// have an id, texts in at least one language and a colour; picking texts and labels in any
// language answers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/ads/offline/OfflineAdInventory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::OfflineAdInventory inventory;
    std::string error;
    if (!engine::OfflineAdInventory::Parse(text, inventory, error)) {
        if (error.empty() || !inventory.empty()) __builtin_trap();
        return 0;
    }
    for (const engine::OfflineCreative& creative : inventory.creatives()) {
        if (creative.id.empty() || creative.headline.empty() || creative.body.empty() || creative.action.empty())
            __builtin_trap();
        if (!(creative.color.x >= 0 && creative.color.x <= 1 && creative.color.w == 1)) __builtin_trap();
        for (const char* language : {"en", "ja", "id", "xx"}) (void)engine::OfflineAdInventory::Pick(creative.body, language);
    }
    for (const char* key : {"ad", "rewardIn", "rewarded"}) (void)inventory.Label(key, "ja");
    return 0;
}
