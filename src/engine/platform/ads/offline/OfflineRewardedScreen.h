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

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/ads/offline/OfflineAdLook.h"

namespace engine {

class Canvas;
class Image;
class OfflineAdArtwork;
class Text;
struct OfflineCreative;

class OfflineRewardedScreen : public Component {
public:
    static OfflineRewardedScreen* Build(offline_ads::Art& art, std::shared_ptr<const OfflineAdArtwork> artwork,
                                        const OfflineCreative& creative, const offline_ads::ScreenTexts& texts,
                                        double videoSeconds, std::function<float()> displayScale);

    std::function<void()> onSkip;
    std::function<void()> onClick;
    std::function<void()> onFinished;
    std::function<float()> displayScale;
    double videoSeconds = 5;

    // Unscaled seconds since the video started.
    double elapsed() const;
    bool finished() const { return done; }
    void Update() override;

private:
    void Layout();

    double startedAt = 0;  // unscaled time
    bool done = false;
    std::string rewardIn;  // "Reward in {0} s"
    Ref<Canvas> canvas;
    std::shared_ptr<const OfflineAdArtwork> artwork;
    Ref<GameObject> burst, video, headline, action;
    Ref<Text> seconds, caption;
    Ref<Image> progress;
};

}  // namespace engine
