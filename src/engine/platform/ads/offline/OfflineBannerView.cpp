/*
 * Loads a house ad into an on-screen strip after a simulated delay and reports the outcome through
 * the banner events. LoadAd schedules the work on the network, Fill swaps the strip, and
 * RecordImpression reports the first time that fill is visible. Visibility is kept apart from the
 * content, so Show and Hide also work before a load has finished. Destroy is final: later loads
 * and taps are ignored.
 */
#include "engine/platform/ads/offline/OfflineBannerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/ads/offline/OfflineAdsNetwork.h"
#include "engine/platform/ads/offline/OfflineAdArtwork.h"
#include "engine/platform/ads/offline/OfflineBannerStrip.h"

namespace engine {

namespace {
void DestroyRoot(Ref<GameObject>& root) {
    // While the world is shutting down the object is left to it; the reference is cleared in
    // either case.
    if (GameObject* o = root.get(); o && !o->world().IsShuttingDown()) o->world().objects.Destroy(o);
    root.reset();
}
}  // namespace

OfflineBannerView::OfflineBannerView(std::weak_ptr<OfflineAdsNetwork> network, std::string adUnitId, AdSize size,
                                     AdPosition position)
    : network(std::move(network)), adUnitId(std::move(adUnitId)), size(size), position(position) {}

OfflineBannerView::~OfflineBannerView() { DestroyRoot(root); }

GameObject* OfflineBannerView::strip() const { return root.get(); }

void OfflineBannerView::LoadAd(const AdRequest&) {
    auto net = network.lock();
    if (!net || destroyed) return;
    std::weak_ptr<OfflineBannerView> weak = weak_from_this();
    // The callback holds only a weak pointer, so a view released or destroyed during the wait
    // drops the load without an event.
    net->After(net->settings.loadSeconds, [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed) return;
        auto net = self->network.lock();
        if (!net) return;
        OfflineAdsNetwork::Served served = net->Serve(self->adUnitId);
        // A failed load leaves an earlier strip in place, since Fill has not run yet.
        if (served.error) {
            self->onAdLoadFailed.Invoke(*served.error);
            return;
        }
        self->response = served.response;
        self->Fill(*served.creative);
        self->onAdLoaded.Invoke();
        // The loaded handler may have hidden or destroyed the view, so both are checked again. If
        // it called Show, the impression is already recorded and this call does nothing.
        if (!self->destroyed && self->visible) self->RecordImpression();
    });
}

void OfflineBannerView::Fill(const OfflineCreative& creative) {
    auto net = network.lock();
    if (!net) return;
    DestroyRoot(root);
    std::weak_ptr<OfflineAdsNetwork> weakNet = network;
    OfflineBannerStrip* strip =
        OfflineBannerStrip::Build(net->art, *OfflineAdArtwork::Of(net->world), creative, net->Texts(creative), size,
                                  position, [weakNet] {
                                      auto n = weakNet.lock();
                                      return n ? n->DisplayScale() : 1.0f;
                                  });
    std::weak_ptr<OfflineBannerView> weak = weak_from_this();
    strip->onClick = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed) self->onAdClicked.Invoke();
    };
    root = &strip->gameObject();
    // Applies a Hide that came before the load finished.
    root->SetActive(visible);
    filled = true;
    // Each fill may record one impression of its own, so a reloaded banner counts again.
    impressionRecorded = false;
}

void OfflineBannerView::RecordImpression() {
    if (impressionRecorded || !filled) return;
    // Set before the events, so a handler that calls Show does not record a second impression.
    impressionRecorded = true;
    auto keep = shared_from_this();  // a handler may let go of the view
    onAdImpressionRecorded.Invoke();
    if (!destroyed) onAdPaid.Invoke(AdValue{0, "USD"});
}

void OfflineBannerView::Show() {
    if (destroyed) return;
    visible = true;
    if (GameObject* o = root.get()) o->SetActive(true);
    // Does nothing while the banner is empty; the load then records the impression when it fills.
    RecordImpression();
}

void OfflineBannerView::Hide() {
    if (destroyed) return;
    visible = false;
    if (GameObject* o = root.get()) o->SetActive(false);
}

void OfflineBannerView::Destroy() {
    destroyed = true;
    filled = false;
    DestroyRoot(root);
}

// Converts dp to pixels: a height of 50 at scale 2 gives 100. Without a network the scale is taken
// as 1.
float OfflineBannerView::GetHeightInPixels() const {
    auto net = network.lock();
    return float(size.height) * (net ? net->DisplayScale() : 1.0f);
}

float OfflineBannerView::GetWidthInPixels() const {
    auto net = network.lock();
    return float(size.width) * (net ? net->DisplayScale() : 1.0f);
}

}  // namespace engine
