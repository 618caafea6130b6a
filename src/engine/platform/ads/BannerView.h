#pragma once
// A banner: a strip of the screen that a network fills with an ad. Made by
// AdsSdk::CreateBannerView, visible from the start (Hide and Show switch it), empty until a
// load fills it. Events arrive on the main thread, during a frame.
#include "engine/core/Event.h"
#include "engine/platform/ads/AdTypes.h"

namespace engine {

class BannerView {
public:
    virtual ~BannerView() = default;

    Event<> onAdLoaded;
    Event<const AdError&> onAdLoadFailed;
    Event<const AdValue&> onAdPaid;
    Event<> onAdImpressionRecorded;
    Event<> onAdClicked;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;

    // Asks the network for an ad; onAdLoaded or onAdLoadFailed follows a little later.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the view off the screen for good; no event follows.
    virtual void Destroy() = 0;
    // The view's size on the screen, pixels (its size from creation, filled or not).
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;
    // The last filled ad's response information (empty before).
    virtual ResponseInfo GetResponseInfo() const = 0;
};

}  // namespace engine
