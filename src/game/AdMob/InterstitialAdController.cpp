/*
 * Takes one interstitial at a time from request to release. LoadAd asks the SDK and returns; its
 * completion handler fills interstitialAd and attaches the listeners, or hands over to RetryLater,
 * which calls LoadAd again after a wait. ShowAd works only on an ad that has arrived, and showing
 * does not fetch the next one, so a caller must ask for it. The interstitialAd pointer is the
 * shared state: null means nothing is held.
 */
#include "game/AdMob/InterstitialAdController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/ads/AdsSdk.h"
#include "game/AdMob/AdEvent.h"
#include "game/GeneralAsset/SceneLookup.h"

#ifndef TOSSPAN_AD_UNIT_INTERSTITIAL
#error "TOSSPAN_AD_UNIT_INTERSTITIAL is set by src/game/AdMob/generate.cmake"
#endif
const char* const InterstitialAdController::adUnitId = TOSSPAN_AD_UNIT_INTERSTITIAL;

// Searches the scene on each call and logs the error each time nothing is found, so callers should
// test the result and avoid polling it.
InterstitialAdController* InterstitialAdController::instance() {
    InterstitialAdController* found = FindInScene<InterstitialAdController>();
    if (!found) engine::Log::Error("InterstitialAdController not found.");
    return found;
}

void InterstitialAdController::LoadAd() {
    // Releases the old ad first; from here until the load succeeds ShowAd answers "not ready".
    if (interstitialAd) DestroyAd();
    engine::Log::Info("Loading interstitial ad.");
    // The load may complete after this component is gone: reach it through a handle.
    engine::Ref<InterstitialAdController> self(this);
    engine::AdsSdk::Current().LoadInterstitial(
        adUnitId, engine::AdRequest{},
        [self](std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error) {
            // With the controller gone the result is dropped: no log line, no event and no retry.
            InterstitialAdController* c = self.get();
            if (!c) return;
            if (error) {
                engine::Log::Error("Interstitial ad failed to load an ad with error : " + error->ToString());
                EmitAdEvent("interstitial", "loadFailed");
                c->RetryLater();
                return;
            }
            // Reached only without an error. A null ad is treated like a failed load, since the
            // code below dereferences it.
            if (!ad) {
                engine::Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
                EmitAdEvent("interstitial", "loadFailed");
                c->RetryLater();
                return;
            }
            engine::Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
            // The ad is stored and its listeners attached before "loaded" is emitted, so whoever
            // reacts to that event can already show it.
            c->interstitialAd = ad;
            c->retry.Filled();
            c->RegisterEventHandlers(ad);
            EmitAdEvent("interstitial", "loaded");
        });
}

// Shared by both failure branches of LoadAd. The retry object supplies the routine that waits, and
// the handle is checked again when the wait is over.
void InterstitialAdController::RetryLater() {
    engine::Ref<InterstitialAdController> self(this);
    StartRoutine("CR_RetryLoad", retry.After("interstitial ad", [self] {
        if (InterstitialAdController* c = self.get()) c->LoadAd();
    }));
}

bool InterstitialAdController::ShowAd() {
    // The null test must come first, as CanShowAd is called through the pointer.
    if (interstitialAd && interstitialAd->CanShowAd()) {
        engine::Log::Info("Showing interstitial ad.");
        // Keep it while it shows, even if a handler loads the next one.
        std::shared_ptr<engine::InterstitialAd> ad = interstitialAd;
        ad->Show();
        // Reports that Show was called, not that the ad opened: a failure to open comes later
        // through OnAdFailedToLoad.
        return true;
    }
    engine::Log::Error("Interstitial ad is not ready yet.");
    // A refusal is also emitted as an event; it neither drops the ad nor starts a load.
    EmitAdEvent("interstitial", "notReady");
    return false;
}

void InterstitialAdController::DestroyAd() {
    if (!interstitialAd) return;
    engine::Log::Info("Destroying interstitial ad.");
    // Destroy is called explicitly because resetting the pointer alone would not end the ad while
    // another shared pointer, such as the one in ShowAd, still holds it.
    interstitialAd->Destroy();
    interstitialAd.reset();
}

// Call once for each loaded ad; a second call on the same ad would double its log lines and
// events.
void InterstitialAdController::RegisterEventHandlers(const std::shared_ptr<engine::InterstitialAd>& ad) {
    engine::Ref<InterstitialAdController> self(this);
    // Paid, impression and click listeners use no controller state, so they capture nothing and
    // report even after the controller is gone.
    ad->onAdPaid.AddListener([](const engine::AdValue& value) {
        engine::Log::Info(fmt::format("Interstitial ad paid {0} {1}.", value.valueMicros, value.currencyCode));
    });
    ad->onAdImpressionRecorded.AddListener([] {
        engine::Log::Info("Interstitial ad recorded an impression.");
        EmitAdEvent("interstitial", "impression");
    });
    ad->onAdClicked.AddListener([] {
        engine::Log::Info("Interstitial ad was clicked.");
        EmitAdEvent("interstitial", "clicked");
    });
    ad->onAdFullScreenContentOpened.AddListener([self] {
        InterstitialAdController* c = self.get();
        if (!c) return;
        if (c->OnAdOpening) c->OnAdOpening();
        engine::Log::Info("Interstitial ad full screen content opened.");
        EmitAdEvent("interstitial", "opened");
    });
    ad->onAdFullScreenContentClosed.AddListener([self] {
        InterstitialAdController* c = self.get();
        if (!c) return;
        // The callback runs ahead of the log line and the event, so anything it logs or emits,
        // such as a new load, comes before "closed".
        if (c->OnAdClosed) c->OnAdClosed();
        engine::Log::Info("Interstitial ad full screen content closed.");
        EmitAdEvent("interstitial", "closed");
    });
    ad->onAdFullScreenContentFailed.AddListener([self](const engine::AdError& error) {
        InterstitialAdController* c = self.get();
        if (!c) return;
        // This is the only place that runs OnAdFailedToLoad; the failure branches in LoadAd do not
        // touch it.
        if (c->OnAdFailedToLoad) c->OnAdFailedToLoad();
        engine::Log::Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
        EmitAdEvent("interstitial", "failedToOpen");
    });
}

void InterstitialAdController::LogResponseInfo() const {
    if (interstitialAd) engine::Log::Info(interstitialAd->GetResponseInfo().ToString());
}

// Repeats the release of DestroyAd without logging it, and leaves the pointer null so a later
// ShowAd or LogResponseInfo finds no ad.
void InterstitialAdController::OnDestroy() {
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
}
