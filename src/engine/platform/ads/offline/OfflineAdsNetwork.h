#pragma once
// Internal to the offline network: the state its SDK and its ads share. The SDK owns it; ads
// hold it weakly, so an ad that outlives its SDK (or its World) only stops working.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/AdTypes.h"
#include "engine/platform/ads/offline/OfflineAdInventory.h"
#include "engine/platform/ads/offline/OfflineAdLook.h"
#include "engine/platform/ads/offline/OfflineAdsSettings.h"

namespace engine {

class World;

class OfflineAdsNetwork {
public:
    OfflineAdsNetwork(World& world, OfflineAdsSettings settings);
    ~OfflineAdsNetwork();
    OfflineAdsNetwork(const OfflineAdsNetwork&) = delete;

    World& world;
    OfflineAdsSettings settings;
    offline_ads::Art art;

    // The World's unscaled clock, seconds.
    double Now() const;
    // Runs `task` at the first frame at least `seconds` of unscaled time from now (in the order
    // asked among tasks due together).
    void After(double seconds, std::function<void()> task);
    size_t pendingTasks() const { return tasks.size(); }

    // What a load for `adUnitId` comes to under the mode: a creative to serve in rotation, or
    // the error (invalid unit, no fill, network error).
    struct Served {
        const OfflineCreative* creative = nullptr;
        std::optional<AdError> error;
        ResponseInfo response;
    };
    Served Serve(const std::string& adUnitId);
    // The error a showing meets under the mode (fail-show), or nothing.
    std::optional<AdError> ShowFailure() const;

    // The texts of a screen for `creative` in the device's language.
    offline_ads::ScreenTexts Texts(const OfflineCreative& creative);
    // Pixels per dp: the screen's dots per inch over 160, but at least as much as makes the
    // screen's short side 480 dp, so a desktop window stands for a phone's screen.
    float DisplayScale() const;

    const OfflineAdInventory& inventory();

private:
    struct Task {
        double due;
        uint64_t order;
        std::function<void()> run;
    };
    void RunDue();

    std::vector<Task> tasks;
    uint64_t nextOrder = 0;
    int hook = 0;
    std::optional<OfflineAdInventory> loaded;
    size_t served = 0;
};

}  // namespace engine
