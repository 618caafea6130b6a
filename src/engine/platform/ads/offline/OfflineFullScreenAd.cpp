/*
 * Runs one showing of a full-screen ad, from the opening of its screen to the closed event, for
 * both ad kinds. Open builds the screen and wires its callbacks back to the ad through weak
 * pointers, so a screen does not keep its ad alive. An interstitial reports its impression and
 * payment at once, while a rewarded ad waits for Finish. Handlers may destroy the ad at any event,
 * so state.destroyed is tested again between events.
 */
#include "engine/platform/ads/offline/OfflineFullScreenAd.h"

#include "engine/core/GameObject.h"
#include "engine/platform/ads/offline/OfflineAdArtwork.h"
#include "engine/platform/ads/offline/OfflineAdsNetwork.h"
#include "engine/platform/ads/offline/OfflineInterstitialScreen.h"
#include "engine/platform/ads/offline/OfflineRewardedScreen.h"

namespace engine {

template <AdKind Kind>
OfflineFullScreenAd<Kind>::~OfflineFullScreenAd() {
    state.CloseScreen();
}

template <AdKind Kind>
void OfflineFullScreenAd<Kind>::Open(std::function<void(const Reward&)> onReward) {
    auto keep = this->shared_from_this();  // a handler may let go of the ad
    if (auto error = state.ShowError()) {
        this->onAdFullScreenContentFailed.Invoke(*error);
        return;
    }
    auto net = state.network.lock();
    // Marked before the screen is built and before any handler runs, as the ad can be shown only
    // once.
    state.shown = true;
    std::weak_ptr<OfflineAdsNetwork> weakNet = state.network;
    auto displayScale = [weakNet] {
        auto n = weakNet.lock();
        return n ? n->DisplayScale() : 1.0f;
    };
    std::weak_ptr<OfflineFullScreenAd> weak = this->weak_from_this();
    auto clicked = [weak] {
        if (auto self = weak.lock(); self && !self->state.destroyed) self->onAdClicked.Invoke();
    };
    if constexpr (Kind == AdKind::Interstitial) {
        OfflineInterstitialScreen* screen =
            OfflineInterstitialScreen::Build(net->art, OfflineAdArtwork::Of(net->world), state.creative,
                                             net->Texts(state.creative), net->settings.closeDelaySeconds, displayScale);
        screen->onClose = [weak] {
            if (auto self = weak.lock()) self->Close();
        };
        screen->onClick = clicked;
        state.root = &screen->gameObject();
    } else {
        // Kept until the video ends; an early close goes straight to Close and never calls it.
        rewarded = std::move(onReward);
        OfflineRewardedScreen* screen =
            OfflineRewardedScreen::Build(net->art, OfflineAdArtwork::Of(net->world), state.creative,
                                         net->Texts(state.creative), net->settings.videoSeconds, displayScale);
        screen->onSkip = [weak] {
            if (auto self = weak.lock()) self->Close();
        };
        screen->onFinished = [weak] {
            if (auto self = weak.lock()) self->Finish();
        };
        screen->onClick = clicked;
        state.root = &screen->gameObject();
    }
    // Sent once state.root is set, so a handler that calls Destroy has a screen to take away.
    this->onAdFullScreenContentOpened.Invoke();
    if constexpr (Kind == AdKind::Interstitial) {
        if (!state.destroyed) this->onAdImpressionRecorded.Invoke();
        if (!state.destroyed) this->onAdPaid.Invoke(AdValue{0, "USD"});
    }
}

template <AdKind Kind>
void OfflineFullScreenAd<Kind>::Finish() {
    // Without a screen, or after Destroy, the end of the video counts for nothing.
    if (!state.root || state.destroyed) return;
    auto keep = this->shared_from_this();
    this->onAdImpressionRecorded.Invoke();
    if (!state.destroyed) this->onAdPaid.Invoke(AdValue{0, "USD"});
    if (!state.destroyed && rewarded) {
        // Taken out of the member first, so the running handler does not depend on it.
        auto grant = std::move(rewarded);
        grant(reward);
    }
    // The closed event follows the reward. If a handler has already closed the screen, Close has
    // nothing left to do.
    Close();
}

template <AdKind Kind>
void OfflineFullScreenAd<Kind>::Close() {
    if (!state.root) return;
    auto keep = this->shared_from_this();
    // The screen goes before the event, so a handler finds it already closed.
    state.CloseScreen();
    this->onAdFullScreenContentClosed.Invoke();
}

// Takes the screen away without a closed event, unlike Close.
template <AdKind Kind>
void OfflineFullScreenAd<Kind>::Destroy() {
    state.destroyed = true;
    state.CloseScreen();
}

// The member functions are defined in this source file, so each kind used elsewhere must be
// instantiated here; a new kind needs its own line.
template class OfflineFullScreenAd<AdKind::Interstitial>;
template class OfflineFullScreenAd<AdKind::Rewarded>;

}  // namespace engine
