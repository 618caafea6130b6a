/*
 * Coordinates the banner, interstitial and rewarded controllers, which it reaches through the
 * scene's services. The request methods load an ad and, for the two full-screen kinds, install
 * callbacks that raise and lower the polled flags and request the next ad on closing. Those
 * callbacks hold a Ref to this component and check it before use, so an event that arrives after
 * the component has gone does nothing. Update separately follows the screen size and rebuilds the
 * banner once a new size has settled.
 */
#include "game/AdMob/AdMob.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/ads/AdsSdk.h"
#include "engine/platform/ads/offline/OfflineAdArtwork.h"
#include "game/AdMob/BannerViewController.h"
#include "game/AdMob/DishArtwork.h"
#include "game/AdMob/FullScreenAdController.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"
#include "game/GeneralAsset/Basics/WallClock.h"
#include "game/Scripts/Cam.h"
#include "game/Services/Instance.h"

AdMob* AdMob::Build() {
    engine::GameObject* host = engine::GameObject::Create("AdMob");
    auto* ads = host->AddComponent<AdMob>();
    SceneServices& services = SceneServices::Current();
    services.adMob = ads;
    services.bannerViewController = host->AddComponent<BannerViewController>();
    services.interstitialAdController = host->AddComponent<InterstitialAdController>();
    services.rewardedAdController = host->AddComponent<RewardedAdController>();
    engine::OfflineAdArtwork::Install(host->world(), std::make_shared<DishArtwork>());
    return ads;
}

AdMob* AdMob::instance() { return RequiredInstance(&SceneServices::adMob, "AdMob"); }

void AdMob::Initialize() {
    engine::AdsSdk::Current().Initialize([](const engine::InitializationStatus&) {});
}

void AdMob::RequestBanner() {
    BannerViewController* banner = BannerViewController::instance();
    if (!banner) return;
    banner->LoadAd();
    // Raised only when there is a banner controller; until then Update ignores the screen size.
    bannerRequested = true;
    // Both sizes start at the present one, so the next Update sees no change unless the screen
    // really differs.
    bannerScreen = pendingScreen = engine::Input::Current().screenSize();
    MakeRoomForBanner(banner->GetHeightInPixels());
    if (Cam* cam = Cam::instance()) cam->SetAdMode(true);
}

void AdMob::MakeRoomForBanner(float height) {
    // Panels hidden at this point still get their room: start-up requests the banner before the
    // panels are registered and switched on.
    for (UI_Togglable* panel : engine::FindObjectsOfType<UI_Togglable>(true)) panel->MakeSpaceForAds(height);
}

void AdMob::Update() {
    if (!bannerRequested) return;
    const glm::vec2 screen = engine::Input::Current().screenSize();
    const double now = world().time.realtimeSinceStartup;
    // Back at the banner's own size, or with an empty side, there is nothing to lay out.
    // Overwriting pendingScreen also drops a change that was waiting, so the next new size has to
    // hold for the full span again.
    if (screen == bannerScreen || screen.x <= 0 || screen.y <= 0) {
        pendingScreen = screen;
        return;
    }
    // Each further change restarts the wait: with sizes changing at 0, 0.1 and 0.2 s and then
    // holding, the banner is made again in the first update from 0.45 s on.
    if (screen != pendingScreen) {
        pendingScreen = screen;
        pendingSince = now;
        return;
    }
    if (now - pendingSince >= kBannerRelayoutSeconds) RelayoutBanner(screen);
}

void AdMob::RelayoutBanner(glm::vec2 screen) {
    // Stored before the controller is looked up, so a missing controller does not bring Update
    // back here every frame for the same size.
    bannerScreen = screen;
    BannerViewController* banner = BannerViewController::instance();
    if (!banner) return;
    engine::Log::Info("Banner laid out again for a " + std::to_string(std::lround(screen.x)) + "x" +
                      std::to_string(std::lround(screen.y)) + " screen.");
    banner->CreateBannerView();
    banner->LoadAd();
    // The choice last given to ShowBanner is applied again to the newly created view.
    if (!bannerShown) banner->HideAd();
    MakeRoomForBanner(banner->GetHeightInPixels());
}

void AdMob::ShowBanner(bool show) {
    // Remembered even when there is no controller, because RelayoutBanner reads it later.
    bannerShown = show;
    BannerViewController* banner = BannerViewController::instance();
    if (!banner) return;
    if (show)
        banner->ShowAd();
    else
        banner->HideAd();
}

void AdMob::RequestInterstitial() {
    InterstitialAdController* interstitial = InterstitialAdController::instance();
    if (!interstitial) return;
    interstitial->LoadAd();
    engine::Ref<AdMob> self(this);
    interstitial->OnAdOpening = [self] {
        if (AdMob* ads = self.get()) ads->isInterstitialShowing = true;
    };
    // Requesting the next ad also resets lastInterstitialTime, so the gate counts from the
    // closing: an ad closed at 12:10 opens the gate again at 12:14.
    interstitial->OnAdClosed = [self] {
        AdMob* ads = self.get();
        if (!ads) return;
        ads->isInterstitialShowing = false;
        ads->RequestInterstitial();
    };
    lastInterstitialTime = WallClock::UtcNow();
}

bool AdMob::IsEnoughTimePassedForInterstitial() const {
    // The whole time since the last request counts, hours included: an interstitial is due
    // from four minutes on and stays due until it has been shown.
    int64_t elapsedTicks = WallClock::UtcNow().ticks - lastInterstitialTime.ticks;
    // Compared in ticks, and exactly four minutes is enough. If the clock is set back, the
    // difference turns negative and the gate stays shut until the clock catches up.
    return double(elapsedTicks) >= kInterstitialIntervalSeconds * double(DateTime::kTicksPerSecond);
}

void AdMob::ShowInterstitial() {
    engine::Log::Info("ShowInterstitial");
    if (InterstitialAdController* interstitial = InterstitialAdController::instance()) interstitial->ShowAd();
}

void AdMob::RequrestRewarded() {
    RewardedAdController* rewarded = RewardedAdController::instance();
    if (!rewarded) return;
    rewarded->LoadAd();
    engine::Ref<AdMob> self(this);
    rewarded->OnAdOpening = [self] {
        AdMob* ads = self.get();
        if (!ads) return;
        // Both flags change in the same callback, so a caller that first waits on
        // isRewardedWaiting and then on isRewardedShowing finds no gap between them.
        ads->isRewardedWaiting = false;
        ads->isRewardedShowing = true;
    };
    rewarded->OnAdClosed = [self] {
        AdMob* ads = self.get();
        if (!ads) return;
        ads->isRewardedShowing = false;
        ads->RequrestRewarded();
    };
    rewarded->OnAdFullScreenContentFailed = [self] {
        AdMob* ads = self.get();
        if (!ads) return;
        if (ads->rewardedProfile.onFailed) ads->rewardedProfile.onFailed();
        ads->isRewardedWaiting = false;
    };
    rewarded->OnAdImpressionRecorded = [self] {
        AdMob* ads = self.get();
        if (ads && ads->rewardedProfile.onFinished) ads->rewardedProfile.onFinished();
    };
}

void AdMob::ShowRewarded(RewardedProfile profile) {
    // The callbacks read this field when their event arrives, not when they were installed, so the
    // profile of the latest call is the one that hears the outcome, even if that call returns
    // early below.
    rewardedProfile = std::move(profile);
    RewardedAdController* rewarded = RewardedAdController::instance();
    if (!rewarded || !rewarded->Loaded()) return;
    // Raised before ShowAd, so that an opening reported from inside that call can lower it. Raised
    // afterwards, it would stay up and keep the caller waiting.
    isRewardedWaiting = true;
    if (!rewarded->ShowAd()) {
        // A held video that cannot be shown (expired, say) would leave the caller waiting for
        // ever: lower the flag and tell it the video failed.
        isRewardedWaiting = false;
        if (rewardedProfile.onFailed) rewardedProfile.onFailed();
    }
}
