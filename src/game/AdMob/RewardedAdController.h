#pragma once
// The rewarded advertisement: holds at most one loaded rewarded video of the advertising
// interface, shows it when asked and reports its events through four callbacks (which AdMob
// sets) and the log.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/AdMob/AdLoadRetry.h"

namespace engine {
class RewardedAd;
}

class RewardedAdController : public engine::Component {
public:
    // The rewarded ad's unit identifier, a setting of the build (TOSSPAN_AD_UNIT_REWARDED).
    static const char* const adUnitId;

    // The scene's controller; nullptr, with "RewardedAdController not found.", when none.
    static RewardedAdController* instance();

    // The loaded rewarded ad, or none.
    std::shared_ptr<engine::RewardedAd> rewardedAd;

    // The video was watched: the network recorded its impression (the reward comes with it).
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdFullScreenContentFailed;

    // When a failed load tries again (30 s, doubling, at most 5 min).
    AdLoadRetry retry;

    // Lets go of a held ad and asks for a new one; it arrives a little later, or fails (logged)
    // and is asked for again after retry's wait.
    void LoadAd();
    // Shows the held ad if it can be shown ("Showing rewarded ad."); otherwise logs the error
    // "Rewarded ad is not ready yet." and nothing happens. Returns whether it showed.
    bool ShowAd();
    // An ad is held (whether or not it can still be shown).
    bool Loaded() const { return bool(rewardedAd); }
    void DestroyAd();
    void RegisterEventHandlers(const std::shared_ptr<engine::RewardedAd>& ad);
    void LogResponseInfo() const;

    void OnDestroy() override;

private:
    void RetryLater();
};
