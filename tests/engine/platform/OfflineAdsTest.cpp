// The offline ad network: loads that fill, fail or never fill by mode, after their delay of
// unscaled time; the screens tapped through the pointer path by their objects' names; the
// interstitial's close button after 3 s; the rewarded video's reward after 5 s.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/ads/AdsSdk.h"
#include "engine/platform/ads/offline/OfflineAdArtwork.h"
#include "engine/platform/ads/offline/OfflineAdInventory.h"
#include "engine/platform/ads/offline/OfflineAdsSdk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// A world with the offline network installed and its log captured. The world owns the SDK; `sdk`
// is a plain pointer that is good only while that SDK stays installed.
struct Network {
    TestWorld world;
    LogCapture log;
    OfflineAdsSdk* sdk = nullptr;

    explicit Network(OfflineAdsSettings settings = {}) {
        Input::Current().SetScreen({540, 960}, 96);
        auto made = std::make_unique<OfflineAdsSdk>(*world, settings);
        // Taken before the move below, which leaves `made` empty.
        sdk = made.get();
        AdsSdk::Install(*world, std::move(made));
    }
    explicit Network(OfflineAdsMode mode) : Network(Settings(mode)) {}
    // Changes the mode alone and keeps the other defaults, among them the load delay the tests
    // rely on.
    static OfflineAdsSettings Settings(OfflineAdsMode mode) {
        OfflineAdsSettings s;
        s.mode = mode;
        return s;
    }

    // The object at "root/child/..." (active objects only), as the headless player finds it.
    GameObject* Find(const std::string& path) {
        // `slash` marks the separator before the next name. For "Ad_Interstitial/close" it is 15,
        // so the root is the first 15 characters; with no slash the whole path is the root and the
        // loop is skipped.
        size_t slash = path.find('/');
        GameObject* o = world->objects.Find(path.substr(0, slash));
        while (o && slash != std::string::npos) {
            // For the last name `next` is npos, and the oversized length passed to substr is cut
            // at the end of the string.
            size_t next = path.find('/', slash + 1);
            Transform* child = o->transform().Find(path.substr(slash + 1, next - slash - 1));
            // An inactive child ends the walk with null, so a hidden button counts as absent even
            // though its object exists.
            o = child && child->gameObject().activeInHierarchy() ? &child->gameObject() : nullptr;
            slash = next;
        }
        return o;
    }
    // A press and release at the centre of the object at `path`; false when it is not there.
    bool Tap(const std::string& path) {
        GameObject* o = Find(path);
        // Leaves before any input is set, so a failed tap uses up no world time.
        if (!o) return false;
        glm::vec2 at = RectOf(*o).WorldRect().center();
        Input& input = Input::Current();
        input.SetMousePosition(at);
        input.SetMouseButton(0, true);
        // Press and release need a frame each, or the UI would not see two separate changes. A
        // successful tap therefore advances the world by two frames, which the timed tests have to
        // allow for.
        world.Frames(1);
        input.SetMouseButton(0, false);
        world.Frames(1);
        // True means only that the object was found. Whether it received the click is for the
        // caller to check through the ad's events.
        return true;
    }

    // Returns null when the load fails. The wait outlasts the delay by 0.05 s so that the
    // callback, which writes to a local by reference, runs before this function returns.
    std::shared_ptr<InterstitialAd> LoadInterstitial() {
        std::shared_ptr<InterstitialAd> loaded;
        sdk->LoadInterstitial("unit", AdRequest{}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
            loaded = std::move(ad);
        });
        world.Seconds(sdk->settings().loadSeconds + 0.05);
        return loaded;
    }
    // Works as LoadInterstitial does, with the same wait and the same null on failure.
    std::shared_ptr<RewardedAd> LoadRewarded() {
        std::shared_ptr<RewardedAd> loaded;
        sdk->LoadRewarded("unit", AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
            loaded = std::move(ad);
        });
        world.Seconds(sdk->settings().loadSeconds + 0.05);
        return loaded;
    }
};

// Counts a full-screen ad's events.
struct Events {
    // Counters rather than flags, so an event raised twice shows up as 2.
    int opened = 0, impressions = 0, paid = 0, clicked = 0, closed = 0, failed = 0;
    std::string failure;
    // The listeners hold `this`, so the object must stay at its address while the ad can still
    // raise events. Only the last failure message is kept.
    void Watch(FullScreenAd& ad) {
        ad.onAdFullScreenContentOpened.AddListener([this] { ++opened; });
        ad.onAdImpressionRecorded.AddListener([this] { ++impressions; });
        ad.onAdPaid.AddListener([this](const AdValue&) { ++paid; });
        ad.onAdClicked.AddListener([this] { ++clicked; });
        ad.onAdFullScreenContentClosed.AddListener([this] { ++closed; });
        ad.onAdFullScreenContentFailed.AddListener([this](const AdError& e) {
            ++failed;
            failure = e.message;
        });
    }
};

}  // namespace

struct ModeCase {
    const char* name;
    OfflineAdsMode mode;
    bool fills;
    int errorCode;  // of a failed load
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class OfflineAdsModes : public testing::TestWithParam<ModeCase> {};

// Starts three loads side by side and checks them just before and just after their delay.
// `completions` counts the two full-screen loads only; the banner reports through its own
// listeners.
TEST_P(OfflineAdsModes, LoadsCompleteAfterTheirDelayAsTheModeSays) {
    const ModeCase& c = GetParam();
    Network net(c.mode);
    int completions = 0;
    std::shared_ptr<InterstitialAd> interstitial;
    std::optional<AdError> interstitialError, rewardedError, bannerError;
    std::shared_ptr<RewardedAd> rewarded;
    net.sdk->LoadInterstitial("unit", AdRequest{}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
        ++completions, interstitial = ad, interstitialError = e;
    });
    net.sdk->LoadRewarded("unit", AdRequest{}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
        ++completions, rewarded = ad, rewardedError = e;
    });
    auto banner = net.sdk->CreateBannerView("unit", net.sdk->AnchoredAdaptiveBannerSize(AdSize::kFullWidth),
                                            AdPosition::Bottom);
    bool bannerLoaded = false;
    banner->onAdLoaded.AddListener([&] { bannerLoaded = true; });
    banner->onAdLoadFailed.AddListener([&](const AdError& e) { bannerError = e; });
    // Called after the listeners are attached, so neither outcome can be missed.
    banner->LoadAd(AdRequest{});

    // Slow motion does not stretch the wait: the delay is unscaled.
    net.world->time.timeScale = 0.2f;
    // Stops short of the 0.5 s delay, with one task pending per load. On scaled time the 0.55 s in
    // total would count as only 0.11 s and nothing would complete below.
    net.world.Seconds(0.45);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(net.sdk->pendingTasks(), 3u);
    net.world.Seconds(0.1);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(net.sdk->pendingTasks(), 0u);

    EXPECT_EQ(bool(interstitial), c.fills);
    EXPECT_EQ(bool(rewarded), c.fills);
    EXPECT_EQ(bannerLoaded, c.fills);
    // The banner's objects appear only with a fill. In the fail-show mode the banner still
    // appears, since that mode affects Show on full-screen ads.
    EXPECT_EQ(net.Find("Ad_Banner") != nullptr, c.fills);
    if (!c.fills) {
        // One cause must give the same code through both ways of reporting, load callback and
        // banner event.
        for (const auto& e : {interstitialError, rewardedError, bannerError}) {
            ASSERT_TRUE(e);
            EXPECT_EQ(e->code, c.errorCode);
        }
        return;
    }
    EXPECT_FALSE(interstitialError);
    EXPECT_FALSE(rewardedError);
    EXPECT_TRUE(interstitial->CanShowAd());
    EXPECT_EQ(net.log.ErrorCount(), 0u) << net.log.Dump();  // the inventory and every picture are there

    // Loaded ads show (fill) or fail to open (fail-show), never both.
    Events events;
    events.Watch(*interstitial);
    interstitial->Show();
    // This mode fills normally and CanShowAd is true; the failure comes only from Show, and as an
    // event.
    bool failsToShow = c.mode == OfflineAdsMode::FailShow;
    EXPECT_EQ(events.opened, failsToShow ? 0 : 1);
    EXPECT_EQ(events.failed, failsToShow ? 1 : 0);
    EXPECT_EQ(net.Find("Ad_Interstitial") != nullptr, !failsToShow);
}

// The case names carry no hyphens because GoogleTest allows only letters, digits and underscores
// there. The environment's spellings, such as "fail-load", are tested separately.
INSTANTIATE_TEST_SUITE_P(
    EachMode, OfflineAdsModes,
    testing::Values(ModeCase{"fill", OfflineAdsMode::Fill, true, 0}, ModeCase{"nofill", OfflineAdsMode::NoFill, false, 3},
                    ModeCase{"failload", OfflineAdsMode::FailLoad, false, 2},
                    ModeCase{"failshow", OfflineAdsMode::FailShow, true, 0}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(OfflineAdsSettings, TheEnvironmentPicksTheModeAndAnUnknownOneFillsWithAWarning) {
    TestWorld world;
    LogCapture log;
    const char* previous = std::getenv("TOSSPAN_ADS");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    std::string saved = previous ? previous : "";
    for (auto [text, mode] : {std::pair{"fill", OfflineAdsMode::Fill}, std::pair{"nofill", OfflineAdsMode::NoFill},
                              std::pair{"fail-load", OfflineAdsMode::FailLoad},
                              std::pair{"fail-show", OfflineAdsMode::FailShow}}) {
        setenv("TOSSPAN_ADS", text, 1);
        EXPECT_EQ(OfflineAdsSettings::FromEnvironment().mode, mode) << text;
        // Checks the way back as well, so the text of a mode can be fed to the environment again.
        EXPECT_EQ(OfflineAdsSettings::ToString(mode), text);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // "fail" is the start of two valid names, so this also shows that a prefix is not accepted.
    setenv("TOSSPAN_ADS", "fail", 1);
    EXPECT_EQ(OfflineAdsSettings::FromEnvironment().mode, OfflineAdsMode::Fill);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TOSSPAN_ADS=fail is not one of fill, nofill, fail-load, fail-show"));
    unsetenv("TOSSPAN_ADS");
    EXPECT_EQ(OfflineAdsSettings::FromEnvironment().mode, OfflineAdsMode::Fill);
    // Puts back the value the process started with, because the environment is shared with the
    // tests that run later. When there was none, the unsetenv above has already restored that
    // state.
    if (previous) setenv("TOSSPAN_ADS", saved.c_str(), 1);
}

// The refusal arrives through the load callback like any other failed load, in a network that
// would otherwise fill.
TEST(OfflineAds, AnEmptyUnitIdIsAnInvalidRequest) {
    Network net;
    std::optional<AdError> error;
    net.sdk->LoadRewarded("", AdRequest{}, [&](std::shared_ptr<RewardedAd>, std::optional<AdError> e) { error = e; });
    net.world.Seconds(0.6);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 1);
    EXPECT_EQ(error->ToString(), "Code: 1, Domain: offline-ads, Message: Invalid request: the ad unit id is empty.");
}

TEST(OfflineAds, TheInterstitialClosesOnlyThroughItsCloseButtonAfterThreeSeconds) {
    Network net;
    auto ad = net.LoadInterstitial();
    ASSERT_TRUE(ad);
    Events events;
    events.Watch(*ad);
    ad->Show();
    // Opened, with its impression, before Show returned.
    EXPECT_EQ(events.opened, 1);
    EXPECT_EQ(events.impressions, 1);
    EXPECT_EQ(events.paid, 1);
    EXPECT_FALSE(ad->CanShowAd());

    // Tap finds no active close button and returns at once, so the countdown is still at its
    // start.
    EXPECT_FALSE(net.Tap("Ad_Interstitial/close"));  // not there yet: a countdown stands in its place
    EXPECT_TRUE(net.Find("Ad_Interstitial/countdown"));
    // A tap on the card counts as a click and leaves the screen open.
    EXPECT_TRUE(net.Tap("Ad_Interstitial/card"));
    EXPECT_EQ(events.clicked, 1);
    net.world.Seconds(2.5);
    EXPECT_FALSE(net.Find("Ad_Interstitial/close"));
    // Together with the two frames of the card tap, 2.5 + 0.5 s lands just past the 3 s mark
    // rather than exactly on it.
    net.world.Seconds(0.5);
    EXPECT_TRUE(net.Find("Ad_Interstitial/close"));
    EXPECT_FALSE(net.Find("Ad_Interstitial/countdown"));
    EXPECT_EQ(events.closed, 0);
    EXPECT_TRUE(net.Tap("Ad_Interstitial/close"));
    EXPECT_EQ(events.closed, 1);
    // The closed event is raised during the tap, but the screen's objects are looked for a frame
    // later, since destruction takes effect at the end of a frame.
    net.world.Frames(1);
    EXPECT_FALSE(net.Find("Ad_Interstitial"));

    // Once shown, it cannot be shown again.
    ad->Show();
    // The second Show reports through the failed event and leaves the opened count as it was.
    EXPECT_EQ(events.opened, 1);
    EXPECT_EQ(events.failed, 1);
    EXPECT_EQ(events.failure, "The ad has already been shown.");
}

TEST(OfflineAds, TheInterstitialSwallowsTapsMeantForWhatIsBelow) {
    Network net;
    auto ad = net.LoadInterstitial();
    ad->Show();
    // A tap at the screen's corner lands on the backdrop, not through it.
    Input::Current().SetMousePosition({4, 4});
    Input::Current().SetMouseButton(0, true);
    // The pointer's target is worked out while the frame runs, so `pointerEnter` can be read only
    // after it.
    net.world.Frames(1);
    GameObject* hit = UISystem::Current().pointerData().pointerEnter.get();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "backdrop");
    // Releases the button so that the press does not stay held in the input state.
    Input::Current().SetMouseButton(0, false);
    net.world.Frames(1);
}

TEST(OfflineAds, TheRewardedVideoGrantsItsRewardAfterFiveSecondsAndCloses) {
    Network net;
    auto ad = net.LoadRewarded();
    ASSERT_TRUE(ad);
    Events events;
    events.Watch(*ad);
    // A single list filled from three sources, because separate counters could not show which
    // event came first.
    std::vector<std::string> order;
    ad->onAdImpressionRecorded.AddListener([&] { order.push_back("impression"); });
    ad->onAdFullScreenContentClosed.AddListener([&] { order.push_back("closed"); });
    std::optional<Reward> granted;
    ad->Show([&](const Reward& r) {
        granted = r;
        order.push_back("reward");
    });
    EXPECT_EQ(events.opened, 1);
    EXPECT_TRUE(net.Find("Ad_Rewarded/close"));  // there all along, to skip
    // This component belongs to the ad's screen, so the pointer is used only while the video is
    // still open.
    auto* caption = net.Find("Ad_Rewarded/caption/Text")->GetComponent<Text>();
    EXPECT_EQ(caption->text(), "Reward in 5 s");

    // Slow motion does not stretch the video.
    net.world->time.timeScale = 0.2f;
    net.world.Seconds(2.5);
    // With 2.5 s left the caption says 3, so the remaining time is rounded up and does not reach 0
    // before the end.
    EXPECT_EQ(caption->text(), "Reward in 3 s");
    // Unlike the interstitial, which records its impression inside Show, the rewarded video
    // records it only when played to the end.
    EXPECT_EQ(events.impressions, 0);
    net.world.Seconds(2.45);
    EXPECT_FALSE(granted);
    net.world.Seconds(0.1);
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->amount, 1);
    EXPECT_EQ(granted->type, "reward");
    EXPECT_EQ(order, (std::vector<std::string>{"impression", "reward", "closed"}));
    EXPECT_EQ(events.paid, 1);
    net.world.Frames(1);
    EXPECT_FALSE(net.Find("Ad_Rewarded"));
}

namespace {
// Artwork that says where it was built and how far its video played.
struct RecordingArtwork final : OfflineAdArtwork {
    // Mutable because the interface's Build and Play are const, yet the test needs to record their
    // calls.
    mutable std::vector<std::string> builtUnder;
    // Minus one means Play has not been called, which 0, the start of a video, could not express.
    mutable double played = -1;
    void Build(GameObject* parent, offline_ads::Art&, const OfflineCreative& creative) const override {
        builtUnder.push_back(parent->name + ":" + creative.id);
    }
    // Keeps only the latest position, so after the test it tells how far the video got.
    void Play(GameObject*, float, double seconds) const override { played = seconds; }
};
}  // namespace

// Without artwork of its World's the network shows the creative's picture; with one, every
// screen builds the creative with it and the video plays it.
TEST(OfflineAds, EachScreenShowsTheCreativeWithTheArtworkOfItsWorld) {
    Network net;
    auto plain = net.LoadRewarded();
    ASSERT_TRUE(plain);
    plain->Show([](const Reward&) {});
    EXPECT_TRUE(net.Find("Ad_Rewarded/video/picture"));
    // Takes this screen away first; otherwise the search for the picture at the end could find the
    // one built here.
    plain->Destroy();

    auto artwork = std::make_shared<RecordingArtwork>();
    OfflineAdArtwork::Install(*net.world, artwork);
    auto interstitial = net.LoadInterstitial();
    ASSERT_TRUE(interstitial);
    interstitial->Show();
    auto rewarded = net.LoadRewarded();
    ASSERT_TRUE(rewarded);
    rewarded->Show([](const Reward&) {});
    net.world.Seconds(1);
    // Two screens, two builds: a second of playing does not build the creative again.
    ASSERT_EQ(artwork->builtUnder.size(), 2u);
    // Only the parent's name is compared, 5 characters for "dish:" and 6 for "video:" below. The
    // creative's id after it depends on the rotation.
    EXPECT_EQ(artwork->builtUnder[0].substr(0, 5), "dish:");
    EXPECT_EQ(artwork->builtUnder[1].substr(0, 6), "video:");
    // Allows 0.05 s because playback moves in whole frames.
    EXPECT_NEAR(artwork->played, 1, 0.05);
    EXPECT_FALSE(net.Find("Ad_Rewarded/video/picture"));
}

TEST(OfflineAds, ARewardedVideoClosedEarlyGrantsNothing) {
    Network net;
    auto ad = net.LoadRewarded();
    Events events;
    events.Watch(*ad);
    bool granted = false;
    ad->Show([&](const Reward&) { granted = true; });
    EXPECT_TRUE(net.Tap("Ad_Rewarded/action"));
    EXPECT_TRUE(net.Tap("Ad_Rewarded/video"));
    // The button and the video area each count one click, and neither closes the screen.
    EXPECT_EQ(events.clicked, 2);
    net.world.Seconds(2);
    EXPECT_TRUE(net.Tap("Ad_Rewarded/close"));
    EXPECT_EQ(events.closed, 1);
    // Runs on to 6 s, past the point where the reward would fall due, to show that closing also
    // stops the pending grant.
    net.world.Seconds(4);
    EXPECT_FALSE(granted);
    EXPECT_EQ(events.impressions, 0);
    EXPECT_EQ(events.closed, 1);
}

TEST(OfflineAds, ALoadedAdExpires) {
    OfflineAdsSettings settings;
    settings.expirySeconds = 10;
    Network net(settings);
    auto ad = net.LoadRewarded();
    ASSERT_TRUE(ad);
    // The ad is still valid about 9 s after loading, and the further 1.5 s takes it past its limit
    // of 10 s. The margins on both sides keep frame rounding out of the result.
    net.world.Seconds(9);
    EXPECT_TRUE(ad->CanShowAd());
    net.world.Seconds(1.5);
    EXPECT_FALSE(ad->CanShowAd());
    Events events;
    events.Watch(*ad);
    // An expired ad does not open, and Show gives the reason through the failed event.
    ad->Show([](const Reward&) {});
    EXPECT_EQ(events.opened, 0);
    EXPECT_EQ(events.failure, "The ad has expired.");
}

TEST(OfflineAds, AHandlerMayLetGoOfTheAdWhileItCloses) {
    Network net;
    auto ad = net.LoadInterstitial();
    bool closed = false;
    // Watches the ad without keeping it alive, so the test can tell when the last owner has let
    // go.
    std::weak_ptr<InterstitialAd> watch = ad;
    ad->onAdFullScreenContentClosed.AddListener([&] {
        closed = true;
        // Drops the test's only reference while the ad is raising this very event. The code that
        // raises it must hold the ad until the listeners have returned.
        ad.reset();  // the game loads the next one here and drops this one
    });
    ad->Show();
    net.world.Seconds(3.1);
    EXPECT_TRUE(net.Tap("Ad_Interstitial/close"));
    EXPECT_TRUE(closed);
    // By the end of the tap the network holds no reference to the closed ad either.
    EXPECT_TRUE(watch.expired());
}

TEST(OfflineAds, AdsOfAReplacedNetworkStopWorking) {
    Network net;
    auto ad = net.LoadInterstitial();
    // Takes the network away while the test still holds an ad from it. From here on `net.sdk` is
    // not used; the ad itself must answer without its network.
    AdsSdk::Install(*net.world, nullptr);
    Events events;
    events.Watch(*ad);
    EXPECT_FALSE(ad->CanShowAd());
    ad->Show();
    EXPECT_EQ(events.opened, 0);
    EXPECT_EQ(events.failure, "The ad was destroyed.");
}

TEST(OfflineAds, TheBannerShowsOnceFilledAndCountsOneImpression) {
    Network net;
    AdSize size = net.sdk->AnchoredAdaptiveBannerSize(AdSize::kFullWidth);
    auto banner = net.sdk->CreateBannerView("unit", size, AdPosition::Bottom);
    int impressions = 0, clicks = 0;
    banner->onAdImpressionRecorded.AddListener([&] { ++impressions; });
    banner->onAdClicked.AddListener([&] { ++clicks; });
    // The size is in density-independent units and the view answers in pixels. Here 67 units at a
    // scale of 1.125 make 75.375 pixels.
    EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), float(size.height) * net.sdk->DisplayScale());
    banner->LoadAd(AdRequest{});
    EXPECT_FALSE(net.Find("Ad_Banner"));  // empty until filled
    net.world.Seconds(0.55);
    GameObject* strip = net.Find("Ad_Banner/strip");
    ASSERT_TRUE(strip);
    // The impression is counted as soon as the fill appears, with no call to Show.
    EXPECT_EQ(impressions, 1);
    EXPECT_FALSE(banner->GetResponseInfo().creative.empty());
    // Along the bottom edge, the whole width, as tall as the view says.
    Rect r = RectOf(*strip).WorldRect();
    // A y of 0 is the bottom edge: world rectangles count upwards.
    EXPECT_NEAR(r.y, 0, 0.01);
    EXPECT_NEAR(r.width, 540, 1);
    EXPECT_NEAR(r.height, banner->GetHeightInPixels(), 0.01);

    EXPECT_TRUE(net.Tap("Ad_Banner/strip"));
    EXPECT_EQ(clicks, 1);
    banner->Hide();
    // Hiding takes effect without another frame, because Find skips inactive objects.
    EXPECT_FALSE(net.Find("Ad_Banner"));
    banner->Show();
    EXPECT_TRUE(net.Find("Ad_Banner"));
    // Hiding and showing again does not count a second impression.
    EXPECT_EQ(impressions, 1);
    banner->Destroy();
    net.world.Frames(1);
    EXPECT_FALSE(net.Find("Ad_Banner"));
}

TEST(OfflineAds, TheAdaptiveBannerFollowsTheOrientation) {
    Network net;
    // A 540 x 960 window at 96 dpi stands for a phone 480 dp wide.
    EXPECT_FLOAT_EQ(net.sdk->DisplayScale(), 1.125f);
    AdSize portrait = net.sdk->AnchoredAdaptiveBannerSize(AdSize::kFullWidth);
    // 540 / 1.125 = 480. The density alone, 96 / 160 = 0.6, would have made the window 900 units
    // wide.
    EXPECT_EQ(portrait.width, 480);
    EXPECT_EQ(portrait.height, 67);
    Input::Current().SetScreen({960, 540}, 96);
    AdSize landscape = net.sdk->AnchoredAdaptiveBannerSize(AdSize::kFullWidth);
    // 960 / 1.125 = 853.33, given as 853. The scale is still 540 / 480, so it follows the shorter
    // side and turning the window does not change it.
    EXPECT_EQ(landscape.width, 853);
    EXPECT_EQ(landscape.height, 48);
    // A phone's own density wins over the floor.
    Input::Current().SetScreen({1080, 2340}, 420);
    // 420 / 160 = 2.625 is more than the 1080 / 480 = 2.25 that the 480-unit rule would give, so
    // the larger value is used. The screen is then about 411 units wide.
    EXPECT_FLOAT_EQ(net.sdk->DisplayScale(), 420.0f / 160);
    EXPECT_EQ(net.sdk->AnchoredAdaptiveBannerSize(AdSize::kFullWidth).height, 58);
}

TEST(OfflineAds, RotatesItsCreativesInTheDeviceLanguage) {
    Network net;
    SystemLanguage::Override("ja");
    std::vector<std::string> served;
    // Loading alone moves the rotation on; none of these three ads is shown.
    for (int i = 0; i < 3; ++i) served.push_back(net.LoadInterstitial()->GetResponseInfo().creative);
    EXPECT_NE(served[0], served[1]);
    EXPECT_NE(served[1], served[2]);
    auto ad = net.LoadInterstitial();
    ad->Show();
    GameObject* headline = net.Find("Ad_Interstitial/card/headline/Text");
    ASSERT_TRUE(headline);
    EXPECT_EQ(headline->GetComponent<Text>()->text(), "きつね色トースト");  // the fourth served: the toast stage
    EXPECT_EQ(net.Find("Ad_Interstitial/badge/Text")->GetComponent<Text>()->text(), "広告");
    // The override is set by a static call and not through this test's world, so it is cleared for
    // the tests that follow.
    SystemLanguage::ClearOverride();
}

struct InventoryCase {
    const char* name;
    const char* json;
    const char* error;
};

void PrintTo(const InventoryCase& c, std::ostream* os) { *os << c.name; }

class OfflineAdInventoryErrors : public testing::TestWithParam<InventoryCase> {};

// The message gives the path to the bad key, by index as in creatives[0] while the id is unknown
// and by id as in creatives.egg after that.
TEST_P(OfflineAdInventoryErrors, NameTheBadKey) {
    OfflineAdInventory inventory;
    std::string error;
    EXPECT_FALSE(OfflineAdInventory::Parse(GetParam().json, inventory, error));
    EXPECT_EQ(error, GetParam().error);
}

// A case is well formed up to the key it breaks, since parsing reports the first problem it meets.
// TextNotString has no picture or colour either, yet the error is about its headline; BadColor
// needs every earlier key in place.
INSTANTIATE_TEST_SUITE_P(
    Malformed, OfflineAdInventoryErrors,
    testing::Values(
        InventoryCase{"NotJson", "{", "not a JSON object"},
        InventoryCase{"NoCreatives", "{}", "creatives must be an array"},
        InventoryCase{"NoId", R"({"creatives": [{}]})", "creatives[0].id must be a non-empty string"},
        InventoryCase{"NoHeadline", R"({"creatives": [{"id": "egg"}]})", "creatives.egg.headline is missing"},
        InventoryCase{"TextNotString",
                      R"({"creatives": [{"id": "egg", "headline": {"en": 1}, "body": {"en": ""}, "action": {"en": ""}}]})",
                      "creatives.egg.headline.en must be a string"},
        InventoryCase{"BadColor",
                      R"({"creatives": [{"id": "egg", "headline": {"en": "a"}, "body": {"en": "b"},
                          "action": {"en": "c"}, "picture": "p.png", "color": "red"}]})",
                      "creatives.egg.color must be a colour \"#RRGGBB\""}),
    [](const testing::TestParamInfo<InventoryCase>& info) { return std::string(info.param.name); });

// A missing inventory file is logged as an error and does not stop the network from being
// installed. Loads still complete after their delay, as a plain no-fill.
TEST(OfflineAdInventory, WithoutItsFileNothingFills) {
    OfflineAdsSettings settings;
    settings.inventoryFile = "ads/no_such_inventory.json";
    Network net(settings);
    std::optional<AdError> error;
    net.sdk->LoadInterstitial("unit", AdRequest{},
                              [&](std::shared_ptr<InterstitialAd>, std::optional<AdError> e) { error = e; });
    net.world.Seconds(0.6);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "No fill.");
    EXPECT_TRUE(net.log.Contains(LogLevel::Error, "ads/no_such_inventory.json not found"));
}

TEST(OfflineAdInventory, PicksTheLanguageThenEnglish) {
    LocalizedText text{{"en", "Play"}, {"ja", "あそぶ"}};
    EXPECT_EQ(OfflineAdInventory::Pick(text, "ja"), "あそぶ");
    EXPECT_EQ(OfflineAdInventory::Pick(text, "id"), "Play");
    // With neither Japanese nor English present, the text that does exist is used. Only an empty
    // table gives an empty string.
    EXPECT_EQ(OfflineAdInventory::Pick({{"id", "Main"}}, "ja"), "Main");
    EXPECT_EQ(OfflineAdInventory::Pick({}, "ja"), "");
}
