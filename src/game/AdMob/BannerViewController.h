#pragma once
// The banner advertisement: one banner view of the advertising interface along the bottom of
// the screen, at the anchored adaptive size of the full width. Made and loaded once at start-up
// (AdMob::RequestBanner), then shown or hidden. Every event of the view is written to the log
// after the matching callback (if set) ran.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/ads/AdTypes.h"
#include "game/AdMob/AdLoadRetry.h"

namespace engine {
class BannerView;
}

class BannerViewController : public engine::Component {
public:
    // The banner's ad unit identifier, a setting of the build (TOSSPAN_AD_UNIT_BANNER).
    static const char* const adUnitId;

    // The scene's controller (AdMob::Build makes it); nullptr, with the error
    // "BannerViewController not found." once per World, when there is none.
    static BannerViewController* instance();

    // The view, or none.
    std::shared_ptr<engine::BannerView> bannerView;
    // The size the view was made with (dp).
    engine::AdSize adaptiveSize;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const engine::AdError&)> OnBannerAdLoadFailed;
    std::function<void(const engine::AdValue&)> OnAdPaid;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;

    // Replaces any view by a new one at the bottom of the screen and listens to it.
    void CreateBannerView();
    // When a failed load tries again (30 s, doubling, at most 5 min).
    AdLoadRetry retry;

    // Makes the view when there is none and asks it for an ad (it fills a little later, or
    // fails, logged, and is asked again after retry's wait).
    void LoadAd();
    void ShowAd();
    void HideAd();
    void DestroyAd();
    // The view's height on the screen, pixels; 0 without a view.
    float GetHeightInPixels() const;
    void ListenToAdEvents();
    void LogResponseInfo() const;

    void OnDestroy() override;
};
