#pragma once
// The offline network's interstitial: Show opens OfflineInterstitialScreen (opened, then an
// impression and a paid event worth nothing, all before Show returns); the player's tap on its
// close button closes it (closed). It can be shown once, within the expiry time of its load.
#include <memory>

#include "engine/platform/ads/InterstitialAd.h"
#include "engine/platform/ads/offline/OfflineFullScreenState.h"

namespace engine {

class OfflineInterstitialAd final : public InterstitialAd, public std::enable_shared_from_this<OfflineInterstitialAd> {
public:
    explicit OfflineInterstitialAd(OfflineFullScreenState state) : state(std::move(state)) {}
    ~OfflineInterstitialAd() override;

    bool CanShowAd() const override { return state.CanShow(); }
    void Show() override;
    void Destroy() override;
    ResponseInfo GetResponseInfo() const override { return state.response; }

    // The screen's root ("Ad_Interstitial") while it shows, else nullptr.
    GameObject* screen() const { return state.root.get(); }

private:
    void Close();

    OfflineFullScreenState state;
};

}  // namespace engine
