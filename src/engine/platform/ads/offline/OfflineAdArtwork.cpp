/*
 * Draws the creative's picture as a still image by default, and looks up a World's artwork in a
 * registry slot, with one plain instance shared by all Worlds as the fallback.
 */
#include "engine/platform/ads/offline/OfflineAdArtwork.h"

#include "engine/core/World.h"
#include "engine/platform/ads/offline/OfflineAdInventory.h"
#include "engine/platform/ads/offline/OfflineAdLook.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
struct ArtworkSlot {
    std::shared_ptr<const OfflineAdArtwork> artwork;
};
}  // namespace

void OfflineAdArtwork::Build(GameObject* parent, offline_ads::Art& art, const OfflineCreative& creative) const {
    // Taps on the picture pass through to whatever element lies behind it.
    offline_ads::Picture(offline_ads::Node("picture", parent), art.Get(creative.picture))->raycastTarget = false;
}

void OfflineAdArtwork::Play(GameObject*, float, double) const {}

std::shared_ptr<const OfflineAdArtwork> OfflineAdArtwork::Of(World& world) {
    static const auto plain = std::make_shared<const OfflineAdArtwork>();
    const ArtworkSlot* slot = world.registry.Find<ArtworkSlot>();
    // A slot holding null counts as no slot, which is how Install(nullptr) restores the default.
    return slot && slot->artwork ? slot->artwork : plain;
}

void OfflineAdArtwork::Install(World& world, std::shared_ptr<const OfflineAdArtwork> artwork) {
    world.registry.Get<ArtworkSlot>().artwork = std::move(artwork);
}

}  // namespace engine
