#pragma once
// A full-screen video that grants a reward when watched to its end.
#include <functional>

#include "engine/platform/ads/FullScreenAd.h"

namespace engine {

class RewardedAd : public FullScreenAd {
public:
    // Opens the video (onAdFullScreenContentOpened, or onAdFullScreenContentFailed). `rewarded`
    // runs once the video was watched to its end, with what it granted; a video closed early
    // grants nothing.
    void Show(std::function<void(const Reward&)> rewarded) { Open(std::move(rewarded)); }
};

}  // namespace engine
