#pragma once
// The offline ad network: an AdsSdk that needs no server. It serves house ads (the creatives of
// ads/offline_inventory.json, with the artwork the game gives: OfflineAdArtwork.h) in rotation,
// drawn on canvases of its own in front of the game: a banner strip ("Ad_Banner"), an interstitial with a
// close button that appears after 3 s ("Ad_Interstitial/close") and a 5 s rewarded video with a
// countdown and a close button ("Ad_Rewarded/close"). Loads complete after a short delay of
// unscaled time; the mode (TOSSPAN_ADS) makes them fail or never fill, or makes showings fail.
// It works headless: the screens are canvas objects, tapped through the ordinary pointer path.
#include <memory>

#include "engine/platform/ads/AdsSdk.h"
#include "engine/platform/ads/offline/OfflineAdsSettings.h"

namespace engine {

class OfflineAdsNetwork;

class OfflineAdsSdk final : public AdsSdk {
public:
    OfflineAdsSdk(World& world, OfflineAdsSettings settings);
    ~OfflineAdsSdk() override;
    OfflineAdsSdk(const OfflineAdsSdk&) = delete;

    void Initialize(std::function<void(const InitializationStatus&)> done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    // Portrait: 14% of the width, 50 to 90 dp; landscape: 10% of the height, 32 to 90 dp.
    AdSize AnchoredAdaptiveBannerSize(int widthDp) const override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, InterstitialLoaded done) override;
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request, RewardedLoaded done) override;
    float DisplayScale() const override;

    const OfflineAdsSettings& settings() const;
    // Completions not yet delivered (initialization and loads).
    size_t pendingTasks() const;

private:
    std::shared_ptr<OfflineAdsNetwork> network;
};

}  // namespace engine
