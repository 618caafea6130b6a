#pragma once
// The offline network's interstitial on the screen: the advertiser's colour over the whole
// screen with a card (the creative's artwork, its headline, a line, a button) and the "Ad"
// badge. Its close button, an object named "close" below the root "Ad_Interstitial", appears
// `closeDelaySeconds` of unscaled time after the screen opened; until then a countdown stands in
// its place. The screen swallows every tap; a tap on the card counts as a click.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/platform/ads/offline/OfflineAdLook.h"
#include "engine/platform/ads/offline/OfflineFullScreen.h"

namespace engine {

class OfflineAdArtwork;
class Text;
struct OfflineCreative;

class OfflineInterstitialScreen : public OfflineFullScreen {
public:
    static OfflineInterstitialScreen* Build(offline_ads::Art& art, std::shared_ptr<const OfflineAdArtwork> artwork,
                                            const OfflineCreative& creative, const offline_ads::ScreenTexts& texts,
                                            double closeDelaySeconds, std::function<float()> displayScale);

    std::function<void()> onClose;
    double closeDelaySeconds = 3;

private:
    void Layout() override;

    Ref<GameObject> burst, card, dish, action, countdown, close;
    Ref<Text> countdownText;
};

}  // namespace engine
