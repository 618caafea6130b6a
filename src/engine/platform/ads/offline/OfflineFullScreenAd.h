#pragma once
// The offline network's full-screen ad of either kind. Show opens its screen (opened, before
// Show returns): the interstitial's OfflineInterstitialScreen, or the rewarded video's
// OfflineRewardedScreen.
// - Interstitial: the impression and a paid event worth nothing follow at once, also before
//   Show returns; the player's tap on its close button closes it (closed).
// - Rewarded: when the video has played to its end it records its impression, a paid event
//   worth nothing and the reward, then closes (closed). Closed early with its close button, it
//   grants nothing and records no impression.
// Either can be shown once, within the expiry time of its load.
#include <functional>
#include <memory>

#include "engine/platform/ads/AdsSdk.h"
#include "engine/platform/ads/offline/OfflineFullScreenState.h"

namespace engine {

template <AdKind Kind>
class OfflineFullScreenAd final : public FullScreenAdOf<Kind>,
                                  public std::enable_shared_from_this<OfflineFullScreenAd<Kind>> {
public:
    // `reward`: what a watched video grants (the rewarded kind only).
    explicit OfflineFullScreenAd(OfflineFullScreenState state, Reward reward = {})
        : state(std::move(state)), reward(std::move(reward)) {}
    ~OfflineFullScreenAd() override;

    bool CanShowAd() const override { return state.CanShow(); }
    void Destroy() override;
    ResponseInfo GetResponseInfo() const override { return state.response; }

    // The screen's root ("Ad_Interstitial", "Ad_Rewarded") while it shows, else nullptr.
    GameObject* screen() const { return state.root.get(); }

private:
    void Open(std::function<void(const Reward&)> rewarded) override;
    // The video played to its end (rewarded).
    void Finish();
    void Close();

    OfflineFullScreenState state;
    Reward reward;
    std::function<void(const Reward&)> rewarded;
};

using OfflineInterstitialAd = OfflineFullScreenAd<AdKind::Interstitial>;
using OfflineRewardedAd = OfflineFullScreenAd<AdKind::Rewarded>;

}  // namespace engine
