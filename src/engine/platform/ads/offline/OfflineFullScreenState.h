#pragma once
// Internal to the offline network: what its interstitial and rewarded ads share — the served
// creative, when it was loaded, whether it was shown or destroyed, and its screen's root.
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/platform/ads/AdTypes.h"
#include "engine/platform/ads/offline/OfflineAdInventory.h"

namespace engine {

class OfflineAdsNetwork;
class GameObject;

struct OfflineFullScreenState {
    std::weak_ptr<OfflineAdsNetwork> network;
    OfflineCreative creative;
    ResponseInfo response;
    double loadedAt = 0;  // unscaled time
    bool shown = false;
    bool destroyed = false;
    Ref<GameObject> root;

    bool CanShow() const;
    // Why Show cannot open the ad now (destroyed, shown before, expired, fail-show), or nothing.
    std::optional<AdError> ShowError() const;
    // Takes the screen away, if it shows.
    void CloseScreen();
};

}  // namespace engine
