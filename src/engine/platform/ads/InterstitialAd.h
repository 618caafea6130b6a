#pragma once
// A full-screen ad shown between two moments of play; the player closes it.
#include "engine/platform/ads/FullScreenAd.h"

namespace engine {

class InterstitialAd : public FullScreenAd {
public:
    // Opens the ad over everything (onAdFullScreenContentOpened, or onAdFullScreenContentFailed).
    void Show() { Open({}); }
};

}  // namespace engine
