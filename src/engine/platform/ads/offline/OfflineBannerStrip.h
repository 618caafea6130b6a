#pragma once
// The offline network's banner on the screen: a strip along the bottom (or top) edge holding
// the creative's artwork, its headline, a line of text, a button and the "Ad" badge. It sits
// on a canvas of its own named "Ad_Banner", in front of the game's interface. A tap anywhere
// on it counts as a click.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/ads/AdTypes.h"
#include "engine/platform/ads/offline/OfflineAdLook.h"

namespace engine {

class Canvas;
class OfflineAdArtwork;
struct OfflineCreative;

class OfflineBannerStrip : public Component {
public:
    // Builds the strip (a new root object) for `creative`, `size` dp big at `position`.
    static OfflineBannerStrip* Build(offline_ads::Art& art, const OfflineAdArtwork& artwork,
                                     const OfflineCreative& creative,
                                     const offline_ads::ScreenTexts& texts, AdSize size, AdPosition position,
                                     std::function<float()> displayScale);

    std::function<void()> onClick;
    // Pixels per dp, asked every frame (the window may move to another screen).
    std::function<float()> displayScale;

    void Update() override;

private:
    Ref<Canvas> canvas;
};

}  // namespace engine
