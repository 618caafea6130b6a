#pragma once
// The full-screen advertisement of one kind, interstitial or rewarded: holds at most one loaded
// ad of the advertising interface, shows it when asked and reports its events through the
// kind's callbacks (which AdMob sets) and the log. The two kinds differ only in their names, the
// callbacks they offer and what showing hands over (the rewarded video's grant):
//   InterstitialAdController  OnAdFailedToLoad (the ad failed to open), OnAdOpening, OnAdClosed
//   RewardedAdController      OnAdImpressionRecorded (the video was watched), OnAdOpening,
//                             OnAdClosed, OnAdFullScreenContentFailed
// Log lines name the kind: "Loading interstitial ad.", "Rewarded ad recorded an impression." ...
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/ads/AdsSdk.h"
#include "game/AdMob/AdLoadRetry.h"

// Each kind's callbacks.
template <engine::AdKind Kind>
struct FullScreenAdCallbacks;

template <>
struct FullScreenAdCallbacks<engine::AdKind::Interstitial> {
    // Run when the ad fails to open (its name is historical: loads that fail only log).
    std::function<void()> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;

protected:
    std::function<void()>* impressionCallback() { return nullptr; }
    std::function<void()>& failedToOpenCallback() { return OnAdFailedToLoad; }
};

template <>
struct FullScreenAdCallbacks<engine::AdKind::Rewarded> {
    // The video was watched: the network recorded its impression (the reward comes with it).
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdFullScreenContentFailed;

protected:
    std::function<void()>* impressionCallback() { return &OnAdImpressionRecorded; }
    std::function<void()>& failedToOpenCallback() { return OnAdFullScreenContentFailed; }
};

template <engine::AdKind Kind>
class FullScreenAdController : public engine::Component, public FullScreenAdCallbacks<Kind> {
public:
    using Ad = engine::FullScreenAdOf<Kind>;

    // The kind's ad unit identifier, a setting of the build (TOSSPAN_AD_UNIT_INTERSTITIAL,
    // TOSSPAN_AD_UNIT_REWARDED).
    static const char* const adUnitId;

    // The scene's controller (SceneServices); nullptr, with "InterstitialAdController not
    // found." (or "RewardedAdController not found.") once per World, when it has none.
    static FullScreenAdController* instance();

    // The loaded ad, or none.
    std::shared_ptr<Ad> ad;

    // When a failed load tries again (30 s, doubling, at most 5 min).
    AdLoadRetry retry;

    // Lets go of a held ad and asks for a new one; it arrives a little later, or fails (logged)
    // and is asked for again after retry's wait.
    void LoadAd();
    // Shows the held ad if it can be shown ("Showing interstitial ad."); otherwise logs the
    // error "Interstitial ad is not ready yet." and nothing happens. Returns whether it showed.
    bool ShowAd();
    // An ad is held (whether or not it can still be shown).
    bool Loaded() const { return bool(ad); }
    void DestroyAd();
    void RegisterEventHandlers(const std::shared_ptr<Ad>& loaded);
    void LogResponseInfo() const;

    void OnDestroy() override;

private:
    void RetryLater();
};

using InterstitialAdController = FullScreenAdController<engine::AdKind::Interstitial>;
using RewardedAdController = FullScreenAdController<engine::AdKind::Rewarded>;
