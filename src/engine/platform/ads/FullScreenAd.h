#pragma once
// What interstitial and rewarded ads share: a loaded ad that covers the screen when shown, once.
// Events arrive on the main thread; onAdFullScreenContentOpened arrives before Show returns,
// so a caller that polls a flag set by it sees the flag at once.
#include <functional>

#include "engine/core/Event.h"
#include "engine/platform/ads/AdTypes.h"

namespace engine {

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    Event<const AdValue&> onAdPaid;
    Event<> onAdImpressionRecorded;
    Event<> onAdClicked;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;
    // Show could not open the ad (onAdFullScreenContentOpened does not follow).
    Event<const AdError&> onAdFullScreenContentFailed;

    // Whether Show would open it now: not shown yet, not expired, not destroyed.
    virtual bool CanShowAd() const = 0;
    // Closes it if it shows and lets it go; no event follows.
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

protected:
    // What each kind's Show does: opens the ad (onAdFullScreenContentOpened, or
    // onAdFullScreenContentFailed); `rewarded` is the rewarded kind's grant (empty for the other).
    virtual void Open(std::function<void(const Reward&)> rewarded) = 0;
};

}  // namespace engine
