#pragma once
// How the offline ad network behaves: whether its loads fill, fail or never fill, and its
// timings. The environment variable TOSSPAN_ADS picks the mode (docs/offline-ads.md):
//   fill (default)  loads fill after `loadSeconds`, and ads show;
//   nofill          loads fail with "No fill." (the network has nothing to serve);
//   fail-load       loads fail with a network error;
//   fail-show       loads fill, but interstitial and rewarded ads fail to open when shown.
// All times are unscaled seconds (slow motion does not stretch an ad).
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/ads/AdTypes.h"

namespace engine {

enum class OfflineAdsMode { Fill, NoFill, FailLoad, FailShow };

struct OfflineAdsSettings {
    OfflineAdsMode mode = OfflineAdsMode::Fill;
    double initializeSeconds = 0.2;  // from Initialize to its completion
    double loadSeconds = 0.5;        // from a load to its completion
    double expirySeconds = 3600;     // a loaded full-screen ad can be shown for this long
    double closeDelaySeconds = 3;    // the interstitial's close button appears after this
    double videoSeconds = 5;         // the rewarded video's length
    Reward reward{1, "reward"};      // what a watched video grants
    // The house ads it serves, under the asset folders.
    std::string inventoryFile = "ads/offline_inventory.json";

    // Defaults with the mode of TOSSPAN_ADS; an unknown value logs a warning and means fill.
    static OfflineAdsSettings FromEnvironment();
    // "fill", "nofill", "fail-load", "fail-show"; nothing for anything else.
    static std::optional<OfflineAdsMode> ParseMode(std::string_view text);
    static std::string_view ToString(OfflineAdsMode mode);
};

}  // namespace engine
