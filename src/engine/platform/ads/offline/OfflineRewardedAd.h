#pragma once
// The offline network's rewarded ad: Show opens OfflineRewardedScreen (opened, before Show
// returns). When the video has played to its end it records its impression, a paid event worth
// nothing and the reward, then closes (closed). Closed early with its close button, it grants
// nothing and records no impression. It can be shown once, within the expiry time of its load.
#include <functional>
#include <memory>

#include "engine/platform/ads/RewardedAd.h"
#include "engine/platform/ads/offline/OfflineFullScreenState.h"

namespace engine {

class OfflineRewardedAd final : public RewardedAd, public std::enable_shared_from_this<OfflineRewardedAd> {
public:
    OfflineRewardedAd(OfflineFullScreenState state, Reward reward) : state(std::move(state)), reward(std::move(reward)) {}
    ~OfflineRewardedAd() override;

    bool CanShowAd() const override { return state.CanShow(); }
    void Show(std::function<void(const Reward&)> rewarded) override;
    void Destroy() override;
    ResponseInfo GetResponseInfo() const override { return state.response; }

    // The screen's root ("Ad_Rewarded") while it shows, else nullptr.
    GameObject* screen() const { return state.root.get(); }

private:
    void Finish();
    void Close();

    OfflineFullScreenState state;
    Reward reward;
    std::function<void(const Reward&)> rewarded;
};

}  // namespace engine
