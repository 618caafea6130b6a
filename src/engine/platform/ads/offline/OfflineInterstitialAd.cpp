/*
 * Opens one interstitial screen for the ad and turns the screen's taps into the ad's events. Show
 * first asks the shared state for an obstacle, then builds the screen and raises opened,
 * impression and paid in that order. The screen's close button leads to Close, which removes the
 * screen before it raises closed.
 */
#include "engine/platform/ads/offline/OfflineInterstitialAd.h"

#include "engine/core/GameObject.h"
#include "engine/platform/ads/offline/OfflineAdsNetwork.h"
#include "engine/platform/ads/offline/OfflineInterstitialScreen.h"

namespace engine {

OfflineInterstitialAd::~OfflineInterstitialAd() { state.CloseScreen(); }

void OfflineInterstitialAd::Show() {
    auto keep = shared_from_this();  // a handler may let go of the ad
    if (auto error = state.ShowError()) {
        onAdFullScreenContentFailed.Invoke(*error);
        return;
    }
    auto net = state.network.lock();
    // Set before the handlers run, so a Show called from one of them fails with code 5.
    state.shown = true;
    std::weak_ptr<OfflineAdsNetwork> weakNet = state.network;
    OfflineInterstitialScreen* screen = OfflineInterstitialScreen::Build(
        net->art, state.creative, net->Texts(state.creative), net->settings.closeDelaySeconds, [weakNet] {
            auto n = weakNet.lock();
            return n ? n->DisplayScale() : 1.0f;
        });
    // The screen's callbacks hold the ad weakly, so an open screen does not keep it alive.
    std::weak_ptr<OfflineInterstitialAd> weak = weak_from_this();
    screen->onClose = [weak] {
        if (auto self = weak.lock()) self->Close();
    };
    screen->onClick = [weak] {
        if (auto self = weak.lock(); self && !self->state.destroyed) self->onAdClicked.Invoke();
    };
    state.root = &screen->gameObject();
    onAdFullScreenContentOpened.Invoke();
    // The handler before may have destroyed the ad, which ends the sequence.
    if (!state.destroyed) onAdImpressionRecorded.Invoke();
    if (!state.destroyed) onAdPaid.Invoke(AdValue{0, "USD"});
}

void OfflineInterstitialAd::Close() {
    if (!state.root) return;
    auto keep = shared_from_this();
    state.CloseScreen();
    onAdFullScreenContentClosed.Invoke();
}

void OfflineInterstitialAd::Destroy() {
    state.destroyed = true;
    state.CloseScreen();
}

}  // namespace engine
