#pragma once
// The interstitial advertisement: holds at most one loaded interstitial of the advertising
// interface, shows it when asked and reports its events through three callbacks (which AdMob
// sets) and the log.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/AdMob/AdLoadRetry.h"

namespace engine {
class InterstitialAd;
}

class InterstitialAdController : public engine::Component {
public:
    // The interstitial's ad unit identifier, a setting of the build (TOSSPAN_AD_UNIT_INTERSTITIAL).
    static const char* const adUnitId;

    // The scene's controller; nullptr, with "InterstitialAdController not found.", when none.
    static InterstitialAdController* instance();

    // The loaded interstitial, or none.
    std::shared_ptr<engine::InterstitialAd> interstitialAd;

    // Run when the ad fails to open (its name is historical: loads that fail only log).
    std::function<void()> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;

    // When a failed load tries again (30 s, doubling, at most 5 min).
    AdLoadRetry retry;

    // Lets go of a held ad and asks for a new one; it arrives a little later, or fails (logged)
    // and is asked for again after retry's wait.
    void LoadAd();
    // Shows the held ad if it can be shown ("Showing interstitial ad."); otherwise logs the
    // error "Interstitial ad is not ready yet." and nothing happens. Returns whether it showed.
    bool ShowAd();
    void DestroyAd();
    void RegisterEventHandlers(const std::shared_ptr<engine::InterstitialAd>& ad);
    void LogResponseInfo() const;

    void OnDestroy() override;

private:
    void RetryLater();
};
