/*
 * Turns the calls of the advertising interface into work on one shared OfflineAdsNetwork.
 * Initialization and loads are queued there with After, so their completions run in a later frame,
 * while banner creation and size queries answer at once. A finished load asks the network what to
 * serve and wraps the result in a full-screen ad of the requested kind.
 */
#include "engine/platform/ads/offline/OfflineAdsSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/ads/offline/OfflineAdsNetwork.h"
#include "engine/platform/ads/offline/OfflineBannerView.h"
#include "engine/platform/ads/offline/OfflineFullScreenAd.h"

namespace engine {

OfflineAdsSdk::OfflineAdsSdk(World& world, OfflineAdsSettings settings)
    : network(std::make_shared<OfflineAdsNetwork>(world, std::move(settings))) {}

OfflineAdsSdk::~OfflineAdsSdk() = default;

const OfflineAdsSettings& OfflineAdsSdk::settings() const { return network->settings; }

size_t OfflineAdsSdk::pendingTasks() const { return network->pendingTasks(); }

void OfflineAdsSdk::Initialize(std::function<void(const InitializationStatus&)> done) {
    network->After(network->settings.initializeSeconds, [done = std::move(done)] {
        if (done) done(InitializationStatus{"OfflineAdsSdk", true});
    });
}

std::shared_ptr<BannerView> OfflineAdsSdk::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                            AdPosition position) {
    // Only the width is resolved here; the height stays as the caller gave it.
    if (size.width == AdSize::kFullWidth) size.width = AnchoredAdaptiveBannerSize(AdSize::kFullWidth).width;
    return std::make_shared<OfflineBannerView>(network, adUnitId, size, position);
}

// A portrait screen 480 dp wide at full width gives 67.2, so 67 dp; a width of 320 gives 45,
// raised to 50. In landscape the height ignores `widthDp`: a screen 480 dp high gives 48. A square
// screen counts as landscape.
AdSize OfflineAdsSdk::AnchoredAdaptiveBannerSize(int widthDp) const {
    glm::vec2 screen = network->world.registry.Get<Input>().screenSize() / DisplayScale();
    AdSize size;
    size.width = widthDp == AdSize::kFullWidth ? int(std::lround(screen.x)) : widthDp;
    if (screen.x < screen.y)
        size.height = std::clamp(int(std::lround(float(size.width) * 0.14f)), 50, 90);
    else
        size.height = std::clamp(int(std::lround(screen.y * 0.10f)), 32, 90);
    return size;
}

float OfflineAdsSdk::DisplayScale() const { return network->DisplayScale(); }

namespace {

// Serves a load for `adUnitId`: the completion with a new ad of the kind, or with the error.
template <AdKind Kind, class Done>
void Load(const std::shared_ptr<OfflineAdsNetwork>& network, const std::string& adUnitId, Done done) {
    // The network stores this task itself, so capturing a shared pointer would form a cycle that
    // keeps it alive while the task waits.
    std::weak_ptr<OfflineAdsNetwork> weak = network;
    network->After(network->settings.loadSeconds, [weak, adUnitId, done = std::move(done)] {
        auto net = weak.lock();
        // Once the network is gone the load ends without a completion. An empty `done` also stops
        // here, before Serve is called.
        if (!net || !done) return;
        // The outcome is decided now, when the delay has passed, and not when the load was asked
        // for.
        OfflineAdsNetwork::Served served = net->Serve(adUnitId);
        if (served.error) {
            done(nullptr, served.error);
            return;
        }
        OfflineFullScreenState state;
        state.network = weak;
        // The pointer is null by default, so it may be dereferenced only after the error check
        // above.
        state.creative = *served.creative;
        state.response = served.response;
        // Taken at delivery, so the loading delay does not count towards the ad's age.
        state.loadedAt = net->Now();
        done(std::make_shared<OfflineFullScreenAd<Kind>>(std::move(state), net->settings.reward), std::nullopt);
    });
}

}  // namespace

// The request is ignored, so its keywords have no effect on what is served.
void OfflineAdsSdk::LoadInterstitial(const std::string& adUnitId, const AdRequest&, InterstitialLoaded done) {
    Load<AdKind::Interstitial>(network, adUnitId, std::move(done));
}

void OfflineAdsSdk::LoadRewarded(const std::string& adUnitId, const AdRequest&, RewardedLoaded done) {
    Load<AdKind::Rewarded>(network, adUnitId, std::move(done));
}

}  // namespace engine
