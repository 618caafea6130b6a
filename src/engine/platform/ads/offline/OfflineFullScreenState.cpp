/*
 * Decides whether a loaded ad may still open, and takes its screen away. Both checks test the
 * network, the destroyed and shown flags and the age; ShowError also passes on whatever failure
 * the network sets.
 */
#include "engine/platform/ads/offline/OfflineFullScreenState.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/ads/offline/OfflineAdsNetwork.h"

namespace engine {

namespace {
constexpr const char* kDomain = "offline-ads";
}

std::optional<AdError> OfflineFullScreenState::ShowError() const {
    auto net = network.lock();
    if (destroyed || !net) return AdError{0, kDomain, "The ad was destroyed."};
    if (shown) return AdError{5, kDomain, "The ad has already been shown."};
    // At exactly expirySeconds of age the ad still passes, here and in CanShow.
    if (net->Now() - loadedAt > net->settings.expirySeconds) return AdError{6, kDomain, "The ad has expired."};
    return net->ShowFailure();
}

bool OfflineFullScreenState::CanShow() const {
    auto net = network.lock();
    return net && !destroyed && !shown && net->Now() - loadedAt <= net->settings.expirySeconds;
}

void OfflineFullScreenState::CloseScreen() {
    if (GameObject* o = root.get(); o && !o->world().IsShuttingDown()) o->world().objects.Destroy(o);
    // Emptied even during shutdown, so a second call finds nothing to destroy.
    root.reset();
}

}  // namespace engine
