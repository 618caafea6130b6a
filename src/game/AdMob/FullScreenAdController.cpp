/*
 * Runs the load, show and release cycle of a full-screen ad with one body of code for both kinds.
 * LoadAd's completion stores the ad and attaches its listeners, ShowAd presents the stored ad, and
 * DestroyAd or the next LoadAd lets it go. Only a failed load starts another by itself; after a
 * show the ad stays held until someone loads, destroys or tears down. Differences between the
 * kinds are settled at compile time, through KindNames, the callback accessors and if constexpr.
 */
#include "game/AdMob/FullScreenAdController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/AdMob/AdEvent.h"
#include "game/Services/Instance.h"

using engine::AdKind;

namespace {
// How the log and the events name a kind: "Interstitial ad loaded ...", "Showing interstitial
// ad.", the event kind "interstitial".
template <AdKind Kind>
struct KindNames;
// The primary template has no body, so using a kind without its own specialisation fails to
// compile.
template <>
struct KindNames<AdKind::Interstitial> {
    static constexpr const char* title = "Interstitial";
    static constexpr const char* event = "interstitial";
};
template <>
struct KindNames<AdKind::Rewarded> {
    static constexpr const char* title = "Rewarded";
    static constexpr const char* event = "rewarded";
};
}  // namespace

#ifndef TOSSPAN_AD_UNIT_INTERSTITIAL
#error "TOSSPAN_AD_UNIT_INTERSTITIAL is set by src/game/AdMob/generate.cmake"
#endif
#ifndef TOSSPAN_AD_UNIT_REWARDED
#error "TOSSPAN_AD_UNIT_REWARDED is set by src/game/AdMob/generate.cmake"
#endif
// The specialisations of adUnitId and instance() must stand before the explicit instantiations at
// the end, or the program is ill-formed.
template <>
const char* const InterstitialAdController::adUnitId = TOSSPAN_AD_UNIT_INTERSTITIAL;
template <>
const char* const RewardedAdController::adUnitId = TOSSPAN_AD_UNIT_REWARDED;

template <>
InterstitialAdController* InterstitialAdController::instance() {
    return RequiredInstance(&SceneServices::interstitialAdController, "InterstitialAdController");
}
template <>
RewardedAdController* RewardedAdController::instance() {
    return RequiredInstance(&SceneServices::rewardedAdController, "RewardedAdController");
}

template <AdKind Kind>
void FullScreenAdController<Kind>::LoadAd() {
    using Names = KindNames<Kind>;
    // The held ad goes before the request starts, so Loaded() is false until the new one arrives.
    if (ad) DestroyAd();
    engine::Log::Info(fmt::format("Loading {} ad.", Names::event));
    // The load may complete after this component is gone: reach it through a handle.
    engine::Ref<FullScreenAdController> self(this);
    // One completion handler for both kinds. It sorts the result in order: controller gone
    // (dropped without a log line), error, neither ad nor error, then success. Both failures end
    // in RetryLater.
    auto done = [self](std::shared_ptr<Ad> loaded, std::optional<engine::AdError> error) {
        FullScreenAdController* c = self.get();
        if (!c) return;
        if (error) {
            engine::Log::Error(fmt::format("{} ad failed to load an ad with error : ", Names::title) +
                               error->ToString());
            EmitAdEvent(Names::event, "loadFailed");
            c->RetryLater();
            return;
        }
        if (!loaded) {
            engine::Log::Error(
                fmt::format("Unexpected error: {} load event fired with null ad and null error.", Names::title));
            EmitAdEvent(Names::event, "loadFailed");
            c->RetryLater();
            return;
        }
        engine::Log::Info(fmt::format("{} ad loaded with response : ", Names::title) +
                          loaded->GetResponseInfo().ToString());
        c->ad = loaded;
        c->retry.Filled();
        c->RegisterEventHandlers(loaded);
        // Emitted last, when the ad is already held and its listeners are attached.
        EmitAdEvent(Names::event, "loaded");
    };
    // The branch for the other kind is discarded, not compiled; it has to be, since done accepts
    // only this kind's ad type.
    if constexpr (Kind == AdKind::Interstitial)
        engine::AdsSdk::Current().LoadInterstitial(adUnitId, engine::AdRequest{}, std::move(done));
    else
        engine::AdsSdk::Current().LoadRewarded(adUnitId, engine::AdRequest{}, std::move(done));
}

template <AdKind Kind>
void FullScreenAdController<Kind>::RetryLater() {
    // A fresh handle, because the controller may be destroyed during the wait; the retry then does
    // nothing.
    engine::Ref<FullScreenAdController> self(this);
    this->StartRoutine("CR_RetryLoad", retry.After(fmt::format("{} ad", KindNames<Kind>::event), [self] {
        if (FullScreenAdController* c = self.get()) c->LoadAd();
    }));
}

template <AdKind Kind>
bool FullScreenAdController<Kind>::ShowAd() {
    using Names = KindNames<Kind>;
    // Holding an ad is not enough, as it may no longer be showable. A refusal leaves the held ad
    // in place and starts no load.
    if (!ad || !ad->CanShowAd()) {
        engine::Log::Error(fmt::format("{} ad is not ready yet.", Names::title));
        EmitAdEvent(Names::event, "notReady");
        return false;
    }
    engine::Log::Info(fmt::format("Showing {} ad.", Names::event));
    // Keep it while it shows, even if a handler loads the next one.
    std::shared_ptr<Ad> showing = ad;
    if constexpr (Kind == AdKind::Interstitial) {
        showing->Show();
    } else {
        // The grant is only logged and emitted here. The handler captures nothing, so it does not
        // depend on the controller still being there.
        showing->Show([](const engine::Reward& reward) {
            engine::Log::Info(fmt::format("Rewarded ad granted a reward: {0} {1}", reward.amount, reward.type));
            EmitAdEvent("rewarded", "reward");
        });
    }
    // True means that Show was called; a failure to open is reported through
    // onAdFullScreenContentFailed.
    return true;
}

template <AdKind Kind>
void FullScreenAdController<Kind>::DestroyAd() {
    if (!ad) return;
    engine::Log::Info(fmt::format("Destroying {} ad.", KindNames<Kind>::event));
    ad->Destroy();
    ad.reset();
}

// Listeners belong to the ad object, so each newly loaded ad needs this call exactly once. The
// paid and clicked listeners capture nothing and log even without a controller; those that run a
// controller's callback stop silently once it is gone.
template <AdKind Kind>
void FullScreenAdController<Kind>::RegisterEventHandlers(const std::shared_ptr<Ad>& loaded) {
    using Names = KindNames<Kind>;
    engine::Ref<FullScreenAdController> self(this);
    loaded->onAdPaid.AddListener([](const engine::AdValue& value) {
        engine::Log::Info(fmt::format("{0} ad paid {1} {2}.", Names::title, value.valueMicros, value.currencyCode));
    });
    loaded->onAdImpressionRecorded.AddListener([self] {
        // The rewarded kind tells its controller (so only while there is one).
        if constexpr (Kind == AdKind::Rewarded) {
            FullScreenAdController* c = self.get();
            if (!c) return;
            // impressionCallback() returns nullptr for the interstitial kind, so this dereference
            // must stay inside the rewarded branch.
            if (std::function<void()>& heard = *c->impressionCallback(); heard) heard();
        }
        engine::Log::Info(fmt::format("{} ad recorded an impression.", Names::title));
        EmitAdEvent(Names::event, "impression");
    });
    loaded->onAdClicked.AddListener([] {
        engine::Log::Info(fmt::format("{} ad was clicked.", Names::title));
        EmitAdEvent(Names::event, "clicked");
    });
    loaded->onAdFullScreenContentOpened.AddListener([self] {
        FullScreenAdController* c = self.get();
        if (!c) return;
        if (c->OnAdOpening) c->OnAdOpening();
        engine::Log::Info(fmt::format("{} ad full screen content opened.", Names::title));
        EmitAdEvent(Names::event, "opened");
    });
    loaded->onAdFullScreenContentClosed.AddListener([self] {
        FullScreenAdController* c = self.get();
        if (!c) return;
        // Runs before the log line below: if the callback calls LoadAd, "Loading ..." appears in
        // the log ahead of "... closed."
        if (c->OnAdClosed) c->OnAdClosed();
        engine::Log::Info(fmt::format("{} ad full screen content closed.", Names::title));
        EmitAdEvent(Names::event, "closed");
    });
    loaded->onAdFullScreenContentFailed.AddListener([self](const engine::AdError& error) {
        FullScreenAdController* c = self.get();
        if (!c) return;
        // The accessor picks the kind's own member: OnAdFailedToLoad for interstitial,
        // OnAdFullScreenContentFailed for rewarded. An unset callback is skipped, but the failure
        // is still logged and emitted.
        if (std::function<void()>& failed = c->failedToOpenCallback(); failed) failed();
        engine::Log::Error(fmt::format("{} ad failed to open full screen content with error : ", Names::title) +
                           error.ToString());
        EmitAdEvent(Names::event, "failedToOpen");
    });
}

template <AdKind Kind>
void FullScreenAdController<Kind>::LogResponseInfo() const {
    if (ad) engine::Log::Info(ad->GetResponseInfo().ToString());
}

template <AdKind Kind>
void FullScreenAdController<Kind>::OnDestroy() {
    if (ad) ad->Destroy();
    ad.reset();
}

// The member templates are defined in this source file, so other files can link against them only
// through these instantiations. A further kind needs a line here as well as its names, callbacks,
// ad unit and instance().
template class FullScreenAdController<AdKind::Interstitial>;
template class FullScreenAdController<AdKind::Rewarded>;
