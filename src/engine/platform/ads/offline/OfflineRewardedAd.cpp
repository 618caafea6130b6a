/*
 * Opens one rewarded video for the ad and grants the reward if it plays to its end. Show keeps the
 * reward callback and builds the screen, whose end leads to Finish and whose close button leads
 * straight to Close. Finish raises impression and paid, grants the reward and then closes as well,
 * so both ways out share Close.
 */
#include "engine/platform/ads/offline/OfflineRewardedAd.h"

#include "engine/core/GameObject.h"
#include "engine/platform/ads/offline/OfflineAdsNetwork.h"
#include "engine/platform/ads/offline/OfflineRewardedScreen.h"

namespace engine {

OfflineRewardedAd::~OfflineRewardedAd() { state.CloseScreen(); }

void OfflineRewardedAd::Show(std::function<void(const Reward&)> onReward) {
    auto keep = shared_from_this();  // a handler may let go of the ad
    if (auto error = state.ShowError()) {
        onAdFullScreenContentFailed.Invoke(*error);
        return;
    }
    auto net = state.network.lock();
    // Set before the handlers run, so a Show called from one of them is refused.
    state.shown = true;
    rewarded = std::move(onReward);
    std::weak_ptr<OfflineAdsNetwork> weakNet = state.network;
    OfflineRewardedScreen* screen = OfflineRewardedScreen::Build(
        net->art, state.creative, net->Texts(state.creative), net->settings.videoSeconds, [weakNet] {
            auto n = weakNet.lock();
            return n ? n->DisplayScale() : 1.0f;
        });
    std::weak_ptr<OfflineRewardedAd> weak = weak_from_this();
    screen->onSkip = [weak] {
        if (auto self = weak.lock()) self->Close();
    };
    screen->onFinished = [weak] {
        if (auto self = weak.lock()) self->Finish();
    };
    screen->onClick = [weak] {
        if (auto self = weak.lock(); self && !self->state.destroyed) self->onAdClicked.Invoke();
    };
    state.root = &screen->gameObject();
    onAdFullScreenContentOpened.Invoke();
}

void OfflineRewardedAd::Finish() {
    // Without an open screen there is nothing to finish.
    if (!state.root || state.destroyed) return;
    auto keep = shared_from_this();
    onAdImpressionRecorded.Invoke();
    if (!state.destroyed) onAdPaid.Invoke(AdValue{0, "USD"});
    // Either handler above may have destroyed the ad, and then no reward is granted; an empty
    // callback is skipped.
    if (!state.destroyed && rewarded) {
        auto grant = std::move(rewarded);
        grant(reward);
    }
    // If a handler destroyed the ad, the root is empty by now and this raises no closed event.
    Close();
}

void OfflineRewardedAd::Close() {
    if (!state.root) return;
    auto keep = shared_from_this();
    state.CloseScreen();
    onAdFullScreenContentClosed.Invoke();
}

void OfflineRewardedAd::Destroy() {
    state.destroyed = true;
    state.CloseScreen();
}

}  // namespace engine
