// Any bytes as the link list: refused with a reason, or settings whose every address is one the
// game hands to the desktop (https://, http:// or mailto:) and whose every row has a title.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Lib/LinkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto settings = LinkSettings::FromJson(text, error);
    if (!settings) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (!LinkSettings::IsOpenableAddress(settings->storeAddress) ||
        !LinkSettings::IsOpenableAddress(settings->donationAddress))
        __builtin_trap();
    for (const LinkSettings::Link& link : settings->links)
        if (link.title.empty() || !LinkSettings::IsOpenableAddress(link.address)) __builtin_trap();
    return 0;
}
