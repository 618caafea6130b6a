// The World's SDK (AdsSdk::Current, Of, Install): the one installed, else the offline network.
// Defined here, beside the network it makes, so the interface (ads/) knows nothing of it.
#include "engine/platform/ads/AdsSdk.h"

#include "engine/core/World.h"
#include "engine/platform/ads/offline/OfflineAdsSdk.h"

namespace engine {

namespace {
struct AdsSdkSlot {
    std::unique_ptr<AdsSdk> sdk;
};
}  // namespace

AdsSdk& AdsSdk::Current() { return Of(World::Current()); }

AdsSdk& AdsSdk::Of(World& world) {
    AdsSdkSlot& slot = world.registry.Get<AdsSdkSlot>();
    if (!slot.sdk) slot.sdk = std::make_unique<OfflineAdsSdk>(world, OfflineAdsSettings::FromEnvironment());
    return *slot.sdk;
}

void AdsSdk::Install(World& world, std::unique_ptr<AdsSdk> sdk) {
    world.registry.Get<AdsSdkSlot>().sdk = std::move(sdk);
}

}  // namespace engine
