#pragma once
// The advertising interface: what a game asks of an ad network. One SDK per World; unless
// another is installed, the World uses the offline network (offline/OfflineAdsSdk.h), which
// serves the game's own house ads and can be told to fail (TOSSPAN_ADS, docs/offline-ads.md).
//
//     AdsSdk& ads = AdsSdk::Current();
//     ads.Initialize([](const InitializationStatus&) {});
//     ads.LoadInterstitial(unitId, AdRequest{}, [](std::shared_ptr<InterstitialAd> ad,
//                                                   std::optional<AdError> error) { ... });
//
// Completions and events arrive later, on the main thread, during a frame. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/platform/ads/AdKind.h"
#include "engine/platform/ads/AdTypes.h"
#include "engine/platform/ads/BannerView.h"
#include "engine/platform/ads/InterstitialAd.h"
#include "engine/platform/ads/RewardedAd.h"

namespace engine {

class World;

// The interface of a kind of full-screen ad: InterstitialAd or RewardedAd.
template <AdKind Kind>
using FullScreenAdOf = std::conditional_t<Kind == AdKind::Interstitial, InterstitialAd, RewardedAd>;

class AdsSdk {
public:
    // A load's completion: the ad, or the error, or (from a faulty network) neither.
    using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    virtual ~AdsSdk() = default;

    // The current World's SDK: the installed one, else an offline network made on first use
    // with the settings of the environment.
    static AdsSdk& Current();
    static AdsSdk& Of(World& world);
    // Makes `sdk` the World's SDK (nullptr: back to the default on next use). Ads of the old
    // SDK stop working.
    static void Install(World& world, std::unique_ptr<AdsSdk> sdk);

    // Starts the network once; `done` follows when it is ready.
    virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;

    // A banner view for `adUnitId`, `size` big, along the screen's edge at `position`. Owned by
    // the caller; it is empty until its LoadAd fills it.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    // The anchored adaptive banner size for the screen's current orientation at `widthDp`
    // (AdSize::kFullWidth: the screen's width).
    virtual AdSize AnchoredAdaptiveBannerSize(int widthDp) const = 0;

    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  InterstitialLoaded done) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request, RewardedLoaded done) = 0;

    // Pixels per dp on this device.
    virtual float DisplayScale() const = 0;
};

}  // namespace engine
