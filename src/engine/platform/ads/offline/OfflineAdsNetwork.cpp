/*
 * Holds the clock, the task queue and the rotation of creatives that the ads share. After queues
 * work with a due time, and a BeginFrame hook on the World runs what has come due, so completions
 * arrive from the frame loop and not from inside the call that asked for them. Serve decides what
 * a load gets from the mode and the inventory, which is read from disk at first use.
 */
#include "engine/platform/ads/offline/OfflineAdsNetwork.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

namespace {
constexpr const char* kDomain = "offline-ads";
}

OfflineAdsNetwork::OfflineAdsNetwork(World& world, OfflineAdsSettings settings)
    : world(world), settings(std::move(settings)) {
    // The hook captures this, so the destructor has to remove it before the object goes away.
    hook = world.AddHook(FramePhase::BeginFrame, [this] { RunDue(); });
}

OfflineAdsNetwork::~OfflineAdsNetwork() { world.RemoveHook(hook); }

double OfflineAdsNetwork::Now() const { return world.time.unscaledTime; }

void OfflineAdsNetwork::After(double seconds, std::function<void()> task) {
    tasks.push_back({Now() + seconds, nextOrder++, std::move(task)});
}

// Equal due times go by order, so of two tasks due at 1.0 the one queued first runs first. A task
// queued by a running task with a delay of zero is already due and runs in this same call.
void OfflineAdsNetwork::RunDue() {
    // A task may ask for more tasks (and may end the network's World's use of it): take the
    // earliest due one each time round.
    for (;;) {
        double now = Now();
        auto next = tasks.end();
        for (auto it = tasks.begin(); it != tasks.end(); ++it)
            if (it->due <= now && (next == tasks.end() || it->due < next->due ||
                                   (it->due == next->due && it->order < next->order)))
                next = it;
        if (next == tasks.end()) return;
        // Taken out and erased before it runs: the task may call After, which can reallocate the
        // vector and invalidate the iterator.
        std::function<void()> run = std::move(next->run);
        tasks.erase(next);
        run();
    }
}

// An empty result counts as loaded too, so a bad file is not read again. The list does not change
// after this, which keeps the creative pointers handed out by Serve valid as long as the network
// lives.
const OfflineAdInventory& OfflineAdsNetwork::inventory() {
    if (!loaded) loaded = OfflineAdInventory::Load(settings.inventoryFile);
    return *loaded;
}

OfflineAdsNetwork::Served OfflineAdsNetwork::Serve(const std::string& adUnitId) {
    Served result;
    // Checked before the mode, so an empty id gives error 1 even under NoFill or FailLoad.
    if (adUnitId.empty()) {
        result.error = AdError{1, kDomain, "Invalid request: the ad unit id is empty."};
        return result;
    }
    switch (settings.mode) {
        case OfflineAdsMode::NoFill: result.error = AdError{3, kDomain, "No fill."}; return result;
        case OfflineAdsMode::FailLoad:
            result.error = AdError{2, kDomain, "Network error: the ad server could not be reached."};
            return result;
        case OfflineAdsMode::Fill:
        // FailShow loads like Fill; its error comes later, from ShowFailure.
        case OfflineAdsMode::FailShow: break;
    }
    const auto& creatives = inventory().creatives();
    if (creatives.empty()) {
        result.error = AdError{3, kDomain, "No fill."};
        return result;
    }
    // One counter serves all ad kinds, and failed loads do not advance it. With 3 creatives the
    // fourth successful load (served is 3) gets index 0 again and the id "offline-4".
    result.creative = &creatives[served % creatives.size()];
    ++served;
    result.response.responseId = "offline-" + std::to_string(served);
    result.response.adapter = "OfflineAdsSdk";
    result.response.creative = result.creative->id;
    return result;
}

std::optional<AdError> OfflineAdsNetwork::ShowFailure() const {
    if (settings.mode != OfflineAdsMode::FailShow) return std::nullopt;
    return AdError{4, kDomain, "The ad could not be shown (TOSSPAN_ADS=fail-show)."};
}

offline_ads::ScreenTexts OfflineAdsNetwork::Texts(const OfflineCreative& creative) {
    std::string language = SystemLanguage::Code();
    const OfflineAdInventory& list = inventory();
    offline_ads::ScreenTexts texts;
    texts.headline = OfflineAdInventory::Pick(creative.headline, language);
    texts.body = OfflineAdInventory::Pick(creative.body, language);
    texts.action = OfflineAdInventory::Pick(creative.action, language);
    texts.ad = list.Label("ad", language);
    texts.rewardIn = list.Label("rewardIn", language);
    return texts;
}

// The largest of the three wins. A 1080 by 2400 screen at 420 dpi gives 2.625 against 2.25, so
// 2.625; without an Input, 540 by 960 at 96 dpi gives 0.6 against 1.125, so 1.125. The floor of
// 0.25 keeps the result above zero for callers that divide by it.
float OfflineAdsNetwork::DisplayScale() const {
    const Input* input = world.registry.Find<Input>();
    glm::vec2 screen = input ? input->screenSize() : glm::vec2(540, 960);
    float dpi = input ? input->dpi() : 96;
    float shortSide = std::min(screen.x, screen.y);
    return std::max({dpi / 160.0f, shortSide / 480.0f, 0.25f});
}

}  // namespace engine
