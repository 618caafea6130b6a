#pragma once
// The game's artwork for its house ads on the offline network: the advertised dish, a frying pan
// holding the creative's food on a disc of the advertiser's colour (pictures ui/ads/disc.png,
// ui/ads/pan.png and the creative's food, painted by tools/ui_art). In the rewarded video the
// food is tossed and flipped in its pan. AdMob::Build installs it for the scene's World.
#include "engine/platform/ads/offline/OfflineAdArtwork.h"

class DishArtwork final : public engine::OfflineAdArtwork {
public:
    // Children of `parent`: "disc", "pan" and "food" (the creative's picture).
    void Build(engine::GameObject* parent, engine::offline_ads::Art& art,
               const engine::OfflineCreative& creative) const override;
    // One toss per 1.25 s: the pan kicks, the food rises and falls in an arc, turning over once
    // on the way, and squashes a little as it lands.
    void Play(engine::GameObject* parent, float side, double seconds) const override;
};
