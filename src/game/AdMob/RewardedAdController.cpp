/*
 * Loads, shows and releases one rewarded video at a time, with rewardedAd as the state the methods
 * share. A successful load stores the ad and attaches listeners that pass its events to the
 * callbacks, the log and EmitAdEvent; a failed one leads through RetryLater back to LoadAd. The
 * reward takes its own path: it arrives in the handler given to Show and is logged and emitted,
 * while the controller's callbacks hear of the impression, the opening, the closing and a failure
 * to open.
 */
#include "game/AdMob/RewardedAdController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/ads/AdsSdk.h"
#include "game/AdMob/AdEvent.h"
#include "game/GeneralAsset/SceneLookup.h"

#ifndef TOSSPAN_AD_UNIT_REWARDED
#error "TOSSPAN_AD_UNIT_REWARDED is set by src/game/AdMob/generate.cmake"
#endif
const char* const RewardedAdController::adUnitId = TOSSPAN_AD_UNIT_REWARDED;

// Returns nullptr after logging when the scene has no such controller; the search and the message
// are repeated on each call.
RewardedAdController* RewardedAdController::instance() {
    RewardedAdController* found = FindInScene<RewardedAdController>();
    if (!found) engine::Log::Error("RewardedAdController not found.");
    return found;
}

void RewardedAdController::LoadAd() {
    // DestroyAd also clears the pointer, so a load that fails leaves no ad to show, not the
    // previous one.
    if (rewardedAd) DestroyAd();
    engine::Log::Info("Loading rewarded ad.");
    // The load may complete after this component is gone: reach it through a handle.
    engine::Ref<RewardedAdController> self(this);
    engine::AdsSdk::Current().LoadRewarded(
        adUnitId, engine::AdRequest{},
        [self](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error) {
            // The handle yields null once the controller is gone, and the arrived ad is then not
            // stored.
            RewardedAdController* c = self.get();
            if (!c) return;
            // The error is tested before the ad, so if both were given the ad would be ignored.
            if (error) {
                engine::Log::Error("Rewarded ad failed to load an ad with error : " + error->ToString());
                EmitAdEvent("rewarded", "loadFailed");
                c->RetryLater();
                return;
            }
            // Covers a completion with neither ad nor error; without this test the response line
            // below would dereference null.
            if (!ad) {
                engine::Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
                EmitAdEvent("rewarded", "loadFailed");
                c->RetryLater();
                return;
            }
            engine::Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
            c->rewardedAd = ad;
            // Tells the retry object that a load succeeded; the failure branches skip this and ask
            // it for a wait instead.
            c->retry.Filled();
            c->RegisterEventHandlers(ad);
            EmitAdEvent("rewarded", "loaded");
        });
}

void RewardedAdController::RetryLater() {
    engine::Ref<RewardedAdController> self(this);
    // The routine runs under the name "CR_RetryLoad" and ends in a full LoadAd, so a repeated
    // failure comes back here for another wait.
    StartRoutine("CR_RetryLoad", retry.After("rewarded ad", [self] {
        if (RewardedAdController* c = self.get()) c->LoadAd();
    }));
}

bool RewardedAdController::ShowAd() {
    // Two cases give the same refusal: no ad has arrived, or the held one cannot be shown any
    // more.
    if (!rewardedAd || !rewardedAd->CanShowAd()) {
        engine::Log::Error("Rewarded ad is not ready yet.");
        EmitAdEvent("rewarded", "notReady");
        return false;
    }
    engine::Log::Info("Showing rewarded ad.");
    // Keep it while it shows, even if a handler loads the next one.
    std::shared_ptr<engine::RewardedAd> ad = rewardedAd;
    // The reward handler changes nothing in the controller. Code that must act on the grant itself
    // has to follow the "reward" event, since there is no callback member for it.
    ad->Show([](const engine::Reward& reward) {
        engine::Log::Info(fmt::format("Rewarded ad granted a reward: {0} {1}", reward.amount, reward.type));
        EmitAdEvent("rewarded", "reward");
    });
    // Returned without waiting for the reward or the closing, so true must not be read as "video
    // watched".
    return true;
}

void RewardedAdController::DestroyAd() {
    if (!rewardedAd) return;
    engine::Log::Info("Destroying rewarded ad.");
    // Destroy needs the pointer, so it comes before the reset; after that the guard above makes
    // further calls harmless.
    rewardedAd->Destroy();
    rewardedAd.reset();
}

// Attach once per ad. The listeners hold a handle instead of a shared pointer to the ad, so they
// do not keep the ad alive themselves.
void RewardedAdController::RegisterEventHandlers(const std::shared_ptr<engine::RewardedAd>& ad) {
    engine::Ref<RewardedAdController> self(this);
    ad->onAdPaid.AddListener([](const engine::AdValue& value) {
        engine::Log::Info(fmt::format("Rewarded ad paid {0} {1}.", value.valueMicros, value.currencyCode));
    });
    // Needs the controller, unlike the paid and clicked listeners: once it is gone, an impression
    // is neither logged nor emitted.
    ad->onAdImpressionRecorded.AddListener([self] {
        RewardedAdController* c = self.get();
        if (!c) return;
        if (c->OnAdImpressionRecorded) c->OnAdImpressionRecorded();
        engine::Log::Info("Rewarded ad recorded an impression.");
        EmitAdEvent("rewarded", "impression");
    });
    ad->onAdClicked.AddListener([] {
        engine::Log::Info("Rewarded ad was clicked.");
        EmitAdEvent("rewarded", "clicked");
    });
    ad->onAdFullScreenContentOpened.AddListener([self] {
        RewardedAdController* c = self.get();
        if (!c) return;
        if (c->OnAdOpening) c->OnAdOpening();
        engine::Log::Info("Rewarded ad full screen content opened.");
        EmitAdEvent("rewarded", "opened");
    });
    ad->onAdFullScreenContentClosed.AddListener([self] {
        RewardedAdController* c = self.get();
        if (!c) return;
        // Run first, so a callback that loads the next ad does so before "closed" is logged and
        // emitted.
        if (c->OnAdClosed) c->OnAdClosed();
        engine::Log::Info("Rewarded ad full screen content closed.");
        EmitAdEvent("rewarded", "closed");
    });
    ad->onAdFullScreenContentFailed.AddListener([self](const engine::AdError& error) {
        RewardedAdController* c = self.get();
        if (!c) return;
        // The callback gets no details; the error text goes only to the log.
        if (c->OnAdFullScreenContentFailed) c->OnAdFullScreenContentFailed();
        engine::Log::Error("Rewarded ad failed to open full screen content with error : " + error.ToString());
        EmitAdEvent("rewarded", "failedToOpen");
    });
}

void RewardedAdController::LogResponseInfo() const {
    if (rewardedAd) engine::Log::Info(rewardedAd->GetResponseInfo().ToString());
}

// Silent counterpart of DestroyAd for the end of the component; the null test covers a controller
// that never received an ad.
void RewardedAdController::OnDestroy() {
    if (rewardedAd) rewardedAd->Destroy();
    rewardedAd.reset();
}
