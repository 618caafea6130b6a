/*
 * Keeps at most one banner view and ties its life to this component. LoadAd makes the view on
 * demand through CreateBannerView, which also attaches the listeners, so a load needs no earlier
 * call; showing and hiding do nothing until a view exists. A failed load schedules LoadAd again on
 * the same view, so the listeners are not attached twice. Teardown destroys the view before
 * dropping the pointer, and the null pointer is what the other methods test.
 */
#include "game/AdMob/BannerViewController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/ads/AdsSdk.h"
#include "game/AdMob/AdEvent.h"
#include "game/Services/Instance.h"

#ifndef TOSSPAN_AD_UNIT_BANNER
#error "TOSSPAN_AD_UNIT_BANNER is set by src/game/AdMob/generate.cmake"
#endif
const char* const BannerViewController::adUnitId = TOSSPAN_AD_UNIT_BANNER;

BannerViewController* BannerViewController::instance() {
    return RequiredInstance(&SceneServices::bannerViewController, "BannerViewController");
}

void BannerViewController::CreateBannerView() {
    engine::Log::Info("Creating banner view.");
    // The old view is destroyed before its replacement is made, so two banners never hang on this
    // controller.
    if (bannerView) DestroyAd();
    engine::AdsSdk& sdk = engine::AdsSdk::Current();
    // Measured anew for each view, because the size is handed over at creation.
    adaptiveSize = sdk.AnchoredAdaptiveBannerSize(engine::AdSize::kFullWidth);
    bannerView = sdk.CreateBannerView(adUnitId, adaptiveSize, engine::AdPosition::Bottom);
    // Must come after the assignment above: ListenToAdEvents dereferences bannerView without a
    // check.
    ListenToAdEvents();
    engine::Log::Info("Banner view created.");
}

void BannerViewController::LoadAd() {
    if (!bannerView) CreateBannerView();
    engine::Log::Info("Loading banner ad.");
    bannerView->LoadAd(engine::AdRequest{});
}

void BannerViewController::ShowAd() {
    if (!bannerView) return;
    engine::Log::Info("Showing banner view.");
    bannerView->Show();
}

void BannerViewController::HideAd() {
    if (!bannerView) return;
    engine::Log::Info("Hiding banner view.");
    bannerView->Hide();
}

void BannerViewController::DestroyAd() {
    // With this guard and the reset below, a second call does nothing.
    if (!bannerView) return;
    engine::Log::Info("Destroying banner view.");
    bannerView->Destroy();
    bannerView.reset();
}

float BannerViewController::GetHeightInPixels() const { return bannerView ? bannerView->GetHeightInPixels() : 0; }

// Needs a view, and must run once per view: a second call would make each event run its callback
// and log line twice.
void BannerViewController::ListenToAdEvents() {
    engine::BannerView& view = *bannerView;
    // The view may outlive this component by a frame: reach it through a handle.
    engine::Ref<BannerViewController> self(this);
    view.onAdLoaded.AddListener([self] {
        BannerViewController* c = self.get();
        if (!c) return;
        // Told before the callback runs, so code in OnBannerAdLoaded finds the retry state already
        // updated.
        c->retry.Filled();
        if (c->OnBannerAdLoaded) c->OnBannerAdLoaded();
        // The view is tested again because the callback just run may have called DestroyAd; the
        // response is then logged as empty text.
        engine::Log::Info("Banner view loaded an ad with response : " +
                          (c->bannerView ? c->bannerView->GetResponseInfo().ToString() : std::string()));
        EmitAdEvent("banner", "loaded");
    });
    view.onAdLoadFailed.AddListener([self](const engine::AdError& error) {
        BannerViewController* c = self.get();
        if (!c) return;
        if (c->OnBannerAdLoadFailed) c->OnBannerAdLoadFailed(error);
        engine::Log::Error("Banner view failed to load an ad with error : " + error.ToString());
        EmitAdEvent("banner", "loadFailed");
        // The wait can outlast the controller, so the retry looks it up through the handle once
        // more instead of using c.
        c->StartRoutine("CR_RetryLoad", c->retry.After("banner ad", [self] {
            if (BannerViewController* later = self.get()) later->LoadAd();
        }));
    });
    view.onAdPaid.AddListener([self](const engine::AdValue& value) {
        BannerViewController* c = self.get();
        if (!c) return;
        if (c->OnAdPaid) c->OnAdPaid(value);
        // The amount is logged in micros as delivered, without conversion: 1500000 with USD gives
        // "Banner view paid 1500000 USD."
        engine::Log::Info(fmt::format("Banner view paid {0} {1}.", value.valueMicros, value.currencyCode));
    });
    view.onAdImpressionRecorded.AddListener([self] {
        BannerViewController* c = self.get();
        if (!c) return;
        if (c->OnAdImpressionRecorded) c->OnAdImpressionRecorded();
        engine::Log::Info("Banner view recorded an impression.");
        EmitAdEvent("banner", "impression");
    });
    view.onAdClicked.AddListener([self] {
        BannerViewController* c = self.get();
        if (!c) return;
        if (c->OnAdClicked) c->OnAdClicked();
        engine::Log::Info("Banner view was clicked.");
        EmitAdEvent("banner", "clicked");
    });
    // Opening and closing reach only the callback and the log; unlike a click, they emit no ad
    // event.
    view.onAdFullScreenContentOpened.AddListener([self] {
        BannerViewController* c = self.get();
        if (!c) return;
        if (c->OnAdFullScreenContentOpened) c->OnAdFullScreenContentOpened();
        engine::Log::Info("Banner view full screen content opened.");
    });
    view.onAdFullScreenContentClosed.AddListener([self] {
        BannerViewController* c = self.get();
        if (!c) return;
        if (c->OnAdFullScreenContentClosed) c->OnAdFullScreenContentClosed();
        engine::Log::Info("Banner view full screen content closed.");
    });
}

void BannerViewController::LogResponseInfo() const {
    if (bannerView) engine::Log::Info(bannerView->GetResponseInfo().ToString());
}

// Does the work of DestroyAd without its log line.
void BannerViewController::OnDestroy() {
    // The strip is the network's object: take it off the screen with its controller.
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
}
