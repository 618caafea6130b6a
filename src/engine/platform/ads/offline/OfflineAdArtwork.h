#pragma once
// The advertiser's own picture in the offline network's screens: what fills the square that the
// banner, the interstitial's card and the rewarded video keep for a creative, and how it moves
// while the video plays. The network's own artwork shows the creative's picture, still; a game
// that serves its house ads through the network gives its own artwork for its World (Install),
// which every screen opened after uses.
#include <memory>

namespace engine {

class GameObject;
class World;
struct OfflineCreative;

namespace offline_ads {
class Art;
}

class OfflineAdArtwork {
public:
    virtual ~OfflineAdArtwork() = default;

    // Builds the artwork of `creative` under `parent`, filling it (a square, laid out in dp).
    virtual void Build(GameObject* parent, offline_ads::Art& art, const OfflineCreative& creative) const;
    // Poses the artwork built under `parent` (`side` dp square) `seconds` into the rewarded
    // video (called every frame while it plays, and once as it opens).
    virtual void Play(GameObject* parent, float side, double seconds) const;

    // The artwork of `world`'s screens: the one installed, else the network's own. A screen
    // keeps the one it opened with.
    static std::shared_ptr<const OfflineAdArtwork> Of(World& world);
    // Makes `artwork` that of `world`'s screens (nullptr: back to the network's own).
    static void Install(World& world, std::shared_ptr<const OfflineAdArtwork> artwork);
};

}  // namespace engine
