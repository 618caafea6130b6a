#pragma once
// The offline network's rewarded video on the screen: `videoSeconds` of unscaled time of the
// creative's artwork at play (OfflineAdArtwork::Play), with its headline, a button, the
// "Ad" badge, a countdown to the reward and a progress bar. When the time is up it reports
// onFinished (once). Its close button, an object named "close" below the root "Ad_Rewarded",
// is there all along: closing before the end skips the video (onSkip). The screen swallows every
// tap; a tap on the video counts as a click.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/ads/offline/OfflineAdLook.h"
#include "engine/platform/ads/offline/OfflineFullScreen.h"

namespace engine {

class Image;
class OfflineAdArtwork;
class Text;
struct OfflineCreative;

class OfflineRewardedScreen : public OfflineFullScreen {
public:
    static OfflineRewardedScreen* Build(offline_ads::Art& art, std::shared_ptr<const OfflineAdArtwork> artwork,
                                        const OfflineCreative& creative, const offline_ads::ScreenTexts& texts,
                                        double videoSeconds, std::function<float()> displayScale);

    std::function<void()> onSkip;
    std::function<void()> onFinished;
    double videoSeconds = 5;

    bool finished() const { return done; }
    // Lays the screen out, then reports onFinished once the video is over.
    void Update() override;

private:
    void Layout() override;

    bool done = false;
    std::string rewardIn;  // "Reward in {0} s"
    std::shared_ptr<const OfflineAdArtwork> artwork;
    Ref<GameObject> burst, video, headline, action;
    Ref<Text> seconds, caption;
    Ref<Image> progress;
};

}  // namespace engine
