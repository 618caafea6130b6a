/*
 * Translates between the mode's enum and its text, and builds the settings from the environment,
 * where only the mode can be overridden.
 */
#include "engine/platform/ads/offline/OfflineAdsSettings.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

// The match is exact and case-sensitive: "Fill" gives nothing. ToString must use the same four
// words for a mode to survive the way there and back.
std::optional<OfflineAdsMode> OfflineAdsSettings::ParseMode(std::string_view text) {
    if (text == "fill") return OfflineAdsMode::Fill;
    if (text == "nofill") return OfflineAdsMode::NoFill;
    if (text == "fail-load") return OfflineAdsMode::FailLoad;
    if (text == "fail-show") return OfflineAdsMode::FailShow;
    return std::nullopt;
}

std::string_view OfflineAdsSettings::ToString(OfflineAdsMode mode) {
    switch (mode) {
        case OfflineAdsMode::Fill: return "fill";
        case OfflineAdsMode::NoFill: return "nofill";
        case OfflineAdsMode::FailLoad: return "fail-load";
        case OfflineAdsMode::FailShow: return "fail-show";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "fill";
}

OfflineAdsSettings OfflineAdsSettings::FromEnvironment() {
    OfflineAdsSettings settings;
    const char* value = std::getenv("TOSSPAN_ADS");
    // Unset and empty both mean the defaults, without a warning.
    if (!value || !*value) return settings;
    if (auto mode = ParseMode(value))
        settings.mode = *mode;
    else
        Log::Warning("TOSSPAN_ADS=" + std::string(value) +
                     " is not one of fill, nofill, fail-load, fail-show; the offline ads fill.");
    return settings;
}

}  // namespace engine
