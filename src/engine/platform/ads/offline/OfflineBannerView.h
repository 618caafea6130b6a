#pragma once
// The offline network's banner view: empty and invisible until a load fills it, then the strip
// of OfflineBannerStrip with one house ad. An impression (and a paid event worth nothing) is
// recorded the first time a filled banner is on the screen.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/ads/BannerView.h"

namespace engine {

class OfflineAdsNetwork;
class OfflineBannerStrip;
class GameObject;
struct OfflineCreative;

class OfflineBannerView final : public BannerView, public std::enable_shared_from_this<OfflineBannerView> {
public:
    OfflineBannerView(std::weak_ptr<OfflineAdsNetwork> network, std::string adUnitId, AdSize size,
                      AdPosition position);
    ~OfflineBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    float GetHeightInPixels() const override;
    float GetWidthInPixels() const override;
    ResponseInfo GetResponseInfo() const override { return response; }

    bool isVisible() const { return visible; }
    bool isFilled() const { return filled; }
    // The strip's root object ("Ad_Banner"), or nullptr while empty.
    GameObject* strip() const;

private:
    void Fill(const OfflineCreative& creative);
    void RecordImpression();

    std::weak_ptr<OfflineAdsNetwork> network;
    std::string adUnitId;
    AdSize size;
    AdPosition position;
    bool visible = true;
    bool filled = false;
    bool impressionRecorded = false;
    bool destroyed = false;
    ResponseInfo response;
    Ref<GameObject> root;
};

}  // namespace engine
