#pragma once
// The game's advertising service, over the advertising interface (engine/platform/ads): it
// starts the network, requests the banner, the interstitial and the rewarded video, keeps the
// flags callers wait on, applies the interstitial's time gate and routes the rewarded video's
// outcome to the caller's RewardedProfile. The scene's builder makes it with its three
// controllers on one object (Build); nothing makes it on demand.
//
// Start-up calls, before anything else: Initialize(), RequestBanner(), RequestInterstitial(),
// RequrestRewarded(); all return at once and the ads arrive later. Then:
//
//     if (ads->IsEnoughTimePassedForInterstitial()) {          // after a won stage
//         ads->ShowInterstitial();
//         while (ads->isInterstitialShowing) co_await NextFrame();
//     }
//
//     ads->ShowRewarded({.onFinished = [&] { watched = true; }});   // the slow-mode offer
//     while (ads->isRewardedWaiting) co_await NextFrame();
//     while (ads->isRewardedShowing) co_await NextFrame();
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "game/GeneralAsset/Serialization/DateTime.h"

class AdMob : public engine::Component {
public:
    // What the caller of ShowRewarded wants to hear; each callback is optional.
    struct RewardedProfile {
        // The video could not be shown, or failed to open.
        std::function<void()> onFailed;
        // Never called: a skipped video just closes without onFinished.
        std::function<void()> onSkipped;
        // The video was watched to its end (its impression was recorded).
        std::function<void()> onFinished;
    };

    // The interstitial gate's span: open once this much time has passed since the last request.
    static constexpr double kInterstitialIntervalSeconds = 4 * 60;
    // A banner is made for one screen size: once the screen has kept a new size this long (real
    // time: a window being dragged wider passes through many), the banner is made again.
    static constexpr double kBannerRelayoutSeconds = 0.25;

    // When the interstitial was last requested (UTC).
    DateTime lastInterstitialTime;
    // Flags callers poll each frame.
    bool isInterstitialShowing = false;
    bool isRewardedWaiting = false;
    bool isRewardedShowing = false;
    // The profile of the rewarded video last asked for.
    RewardedProfile rewardedProfile;

    // Per-store identifiers of the original set-up; nothing reads them (the unit identifiers are
    // settings of the build, see the controllers).
    std::string bannerID_Android, bannerID_iOS;
    std::string interstitialID_Android, interstitialID_iOS;
    std::string rewardedID_Android, rewardedID_iOS;
    bool testMode = true;

    // Makes the object "AdMob" with the service and its three controllers (banner, interstitial,
    // rewarded), fills their fields of the scene's services and gives the offline network the
    // game's artwork (DishArtwork).
    static AdMob* Build();
    // The scene's service; nullptr, with "AdMob not found." once per World, when it has none.
    static AdMob* instance();

    // Watches the screen's size once the banner is requested: after a resize, a full-screen
    // switch or a turn of the device, the banner is made again for the new width (an adaptive
    // banner's size is chosen at creation), shown or hidden as before, and every panel makes
    // room for its new height.
    void Update() override;

    // Starts the network; its completion does nothing.
    void Initialize();
    // Loads the banner, makes room for it at the bottom of every panel (MakeSpaceForAds with its
    // height in pixels) and tilts the camera to its ad mode.
    void RequestBanner();
    // Shows (true) or hides the banner.
    void ShowBanner(bool show);
    // Loads an interstitial, wires its opening and closing to isInterstitialShowing (a closed
    // one requests the next) and restarts the time gate.
    void RequestInterstitial();
    // True once kInterstitialIntervalSeconds have passed since the last request, however long
    // ago that was.
    bool IsEnoughTimePassedForInterstitial() const;
    // Writes "ShowInterstitial" to the log and shows the loaded interstitial, if any.
    void ShowInterstitial();
    // Loads a rewarded video and wires its events to the flags and to rewardedProfile (a closed
    // one requests the next).
    void RequrestRewarded();
    // Keeps `profile`; with a video loaded, raises isRewardedWaiting and shows it. A video that
    // cannot be shown lowers the flag again and calls onFailed; with none loaded nothing happens
    // (both flags stay down and no callback runs).
    void ShowRewarded(RewardedProfile profile);

private:
    void MakeRoomForBanner(float heightInPixels);
    void RelayoutBanner(glm::vec2 screen);

    bool bannerRequested = false;
    bool bannerShown = true;
    glm::vec2 bannerScreen{0};   // the screen the banner was made for
    glm::vec2 pendingScreen{0};  // a new size, and since when it has held
    double pendingSince = 0;
};
