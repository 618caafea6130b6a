// The advertising service over the offline network: the interstitial's time gate, the flags
// callers wait on, the rewarded profile's callbacks on every path (watched, skipped, none
// loaded, failing to open, unable to show), the banner's room at the bottom and the camera's
// tilt, and the log lines of each mode of TOSSPAN_ADS.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/ads/AdsSdk.h"
#include "engine/platform/ads/offline/OfflineAdArtwork.h"
#include "engine/platform/ads/offline/OfflineAdInventory.h"
#include "engine/platform/ads/offline/OfflineAdsSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/AdMob/AdMob.h"
#include "game/AdMob/BannerViewController.h"
#include "game/AdMob/DishArtwork.h"
#include "game/AdMob/FullScreenAdController.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"
#include "game/GeneralAsset/Basics/WallClock.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Stage.h"
#include "game/Scripts/Cam.h"
#include "game/Scripts/Scene/MainScene.h"
#include "game/Services/SceneServices.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using engine::LogLevel;
using engine::OfflineAdsMode;
using engine::OfflineAdsSettings;

namespace {

// 2024-05-01 09:00:00 UTC.
constexpr int64_t kStart = WallClock::kUnixEpochTicks + int64_t(1714554000) * DateTime::kTicksPerSecond;

// The lines `log` holds at `level`, in order.
std::vector<std::string> LinesAt(const testing_support::LogCapture& log, LogLevel level) {
    // Matches on the level alone and keeps the log's order, so a test can compare the result with
    // a whole list and notice an extra line as well as a lacking one.
    std::vector<std::string> lines;
    for (const auto& l : log.lines())
        if (l.level == level) lines.push_back(l.message);
    return lines;
}

// The setup most tests here share: a world with the offline network installed, a pinned wall
// clock, the scene's camera and an AdMob with nothing requested yet. Two clocks run apart:
// world.Seconds moves frames, loads and videos, while the time gate reads the wall clock, which
// moves only through At.
struct Ads {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    Cam* cam = nullptr;
    AdMob* ads = nullptr;

    explicit Ads(OfflineAdsSettings settings = {}) {
        engine::Input::Current().SetScreen({540, 960}, 96);
        // The network, the clock and the camera service are all in place before AdMob is built, so
        // a request made right after construction finds them.
        engine::AdsSdk::Install(*world, std::make_unique<engine::OfflineAdsSdk>(*world, settings));
        At(0);
        cam = engine::GameObject::Create("Cam")->AddComponent<Cam>();
        SceneServices::Current().cam = cam;
        ads = AdMob::Build();
    }
    // Settings is static because it runs to build the argument of the other constructor, before
    // this object has any members.
    explicit Ads(OfflineAdsMode mode) : Ads(Settings(mode)) {}
    static OfflineAdsSettings Settings(OfflineAdsMode mode) {
        OfflineAdsSettings s;
        s.mode = mode;
        return s;
    }

    // What start-up does, then the time the loads take.
    void StartUp() {
        ads->Initialize();
        ads->RequestBanner();
        ads->RequestInterstitial();
        ads->RequrestRewarded();
        // The offline network answers half a second after it is asked, so 0.6 s is just enough for
        // every load to have filled or failed when StartUp returns.
        world.Seconds(0.6);
    }
    // The wall clock `seconds` after the start.
    void At(double seconds) { WallClock::Pin(kStart + int64_t(seconds * double(DateTime::kTicksPerSecond))); }

    // Presses and releases the mouse at the centre of a direct child of a root object, in two
    // frames, since a click needs the press and the release to be seen separately. It gives false,
    // without running a frame, when the object is missing or inactive. True only says the button
    // was there to be pressed, so callers check the effect themselves.
    bool Tap(const std::string& root, const std::string& child) {
        engine::GameObject* o = world->objects.Find(root);
        engine::Transform* t = o ? o->transform().Find(child) : nullptr;
        if (!t || !t->gameObject().activeInHierarchy()) return false;
        auto& input = engine::Input::Current();
        input.SetMousePosition(engine::RectOf(t->gameObject()).WorldRect().center());
        input.SetMouseButton(0, true);
        world.Frames(1);
        input.SetMouseButton(0, false);
        world.Frames(1);
        return true;
    }

    // The lines logged at `level`, in order.
    std::vector<std::string> Lines(LogLevel level) const { return LinesAt(log, level); }
    // Whether `expected` appear among the info lines in this order (others may come between).
    bool LoggedInOrder(const std::vector<std::string>& expected) const {
        // One pass is enough: each logged line is compared with the next expected message only, by
        // its whole text. Expecting A, B in a log of A, X, B moves the index 0, 1, 1, 2 and
        // succeeds; B before A stops at 1 and fails.
        size_t at = 0;
        for (const auto& l : log.lines())
            if (at < expected.size() && l.message == expected[at]) ++at;
        return at == expected.size();
    }
};

// Counts what a rewarded profile hears.
struct Heard {
    // The functions of the profile hold this object's address, so a Heard must stay alive and in
    // place while an ad can still call back.
    int failed = 0, skipped = 0, finished = 0;
    AdMob::RewardedProfile Profile() {
        // The three functions are matched by position: failed, skipped, finished. Swapping two
        // would compile and count under the wrong name.
        return {[this] { ++failed; }, [this] { ++skipped; }, [this] { ++finished; }};
    }
};

}  // namespace

TEST(AdMob, IsBuiltWithItsThreeControllersAsTheScenesServices) {
    Ads a;
    ASSERT_TRUE(a.ads);
    EXPECT_EQ(a.ads->gameObject().name, "AdMob");
    // The addresses of the game objects are compared, not their names: all three controllers must
    // sit on the very object AdMob sits on.
    EXPECT_EQ(AdMob::instance(), a.ads);
    EXPECT_EQ(&BannerViewController::instance()->gameObject(), &a.ads->gameObject());
    EXPECT_EQ(&InterstitialAdController::instance()->gameObject(), &a.ads->gameObject());
    EXPECT_EQ(&RewardedAdController::instance()->gameObject(), &a.ads->gameObject());
    EXPECT_EQ(a.log.ErrorCount(), 0u) << a.log.Dump();
}

TEST(AdMob, TheMainScenesBuilderMakesItAndTheStartUpStartsItsLoadsWithoutAMiss) {
    // A plain world instead of Ads, because Ads builds an AdMob of its own and would hide a main
    // scene that lacks one.
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    MainScene::Options options;
    options.assetFolder = TOSSPAN_ASSET_DIR;
    MainScene::Register(world->scenes, options);
    world->scenes.LoadScene(MainScene::kName);
    world.Frames(1);
    AdMob* ads = AdMob::instance();
    ASSERT_TRUE(ads) << log.Dump();
    EXPECT_EQ(&BannerViewController::instance()->gameObject(), &ads->gameObject());
    EXPECT_EQ(&InterstitialAdController::instance()->gameObject(), &ads->gameObject());
    EXPECT_EQ(&RewardedAdController::instance()->gameObject(), &ads->gameObject());
    EXPECT_TRUE(dynamic_cast<const DishArtwork*>(engine::OfflineAdArtwork::Of(*world).get()))
        << "the house ads show the game's dish";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading interstitial ad.")) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading rewarded ad.")) << log.Dump();
    // A lookup through instance() before the object exists logs an error ending in these words, so
    // their absence shows that start-up asked for nothing too early.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "not found.")) << log.Dump();
}

TEST(AdMob, NothingMakesItWhenTheSceneHasNoneAndTheMissIsToldOnce) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    EXPECT_EQ(AdMob::instance(), nullptr);
    // Asked twice on purpose: the list below still holds a single line for AdMob, so a miss is
    // logged at the first lookup and not at each one.
    EXPECT_EQ(AdMob::instance(), nullptr);
    EXPECT_EQ(InterstitialAdController::instance(), nullptr);
    EXPECT_EQ(RewardedAdController::instance(), nullptr);
    EXPECT_EQ(BannerViewController::instance(), nullptr);
    // A failed lookup must not create the object as a side effect.
    EXPECT_EQ(world->objects.Find("AdMob"), nullptr);
    EXPECT_EQ(LinesAt(log, LogLevel::Error),
              (std::vector<std::string>{"AdMob not found.", "InterstitialAdController not found.",
                                        "RewardedAdController not found.", "BannerViewController not found."}));
}

struct GateCase {
    const char* name;
    double secondsAfterRequest;
    bool open;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct. It has to stay in the namespace of GateCase to be found.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class InterstitialGate : public testing::TestWithParam<GateCase> {};

TEST_P(InterstitialGate, CountsTheWholeTimeSinceTheLastRequest) {
    Ads a;
    a.StartUp();
    // StartUp asked for the interstitial with the clock at second 0, so the moment set here is
    // also the time elapsed since that request.
    a.At(GetParam().secondsAfterRequest);
    EXPECT_EQ(a.ads->IsEnoughTimePassedForInterstitial(), GetParam().open);
}

// The gate opens at four minutes: 239 s is closed, 240 s is open. The cases past an hour guard
// against comparing only the minutes part of the elapsed time: 61 min would read as 1, 63 min 59 s
// as 3 and 3 h 2 min as 2, all under four, though the gate must be open.
INSTANTIATE_TEST_SUITE_P(
    AfterStartUp, InterstitialGate,
    testing::Values(GateCase{"RightAway", 0, false}, GateCase{"At3m59s", 3 * 60 + 59, false},
                    GateCase{"At4m", 4 * 60, true}, GateCase{"At59m59s", 59 * 60 + 59, true},
                    GateCase{"At61m", 61 * 60, true}, GateCase{"At63m59s", 63 * 60 + 59, true},
                    GateCase{"At3h2m", 3 * 3600 + 2 * 60, true}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(AdMob, AnInterstitialShowsUntilItsCloseButtonAndRestartsTheGate) {
    Ads a;
    a.StartUp();
    a.At(5 * 60);
    ASSERT_TRUE(a.ads->IsEnoughTimePassedForInterstitial());
    a.ads->ShowInterstitial();
    // The caller waits while the flag is up: it is up as soon as ShowInterstitial returns.
    EXPECT_TRUE(a.ads->isInterstitialShowing);
    // This Tap returns before running any frame, so it uses up none of the 3 s. The steps of 2.9 s
    // and 0.2 s below then end on either side of that limit.
    EXPECT_FALSE(a.Tap("Ad_Interstitial", "close"));  // the close button comes after 3 s
    a.world.Seconds(2.9);
    EXPECT_TRUE(a.ads->isInterstitialShowing);
    a.world.Seconds(0.2);
    ASSERT_TRUE(a.Tap("Ad_Interstitial", "close"));
    EXPECT_FALSE(a.ads->isInterstitialShowing);
    // The order matters: the old ad is destroyed and the next one requested before the closing is
    // reported, so whoever reacts to the closing finds a load already under way.
    EXPECT_TRUE(a.LoggedInOrder({"ShowInterstitial", "Showing interstitial ad.",
                                 "Interstitial ad full screen content opened.",
                                 "Interstitial ad recorded an impression.", "Interstitial ad paid 0 USD.",
                                 "Destroying interstitial ad.", "Loading interstitial ad.",
                                 "Interstitial ad full screen content closed."}))
        << a.log.Dump();
    // The closed ad asked for the next one and the gate counts from then.
    EXPECT_FALSE(a.ads->IsEnoughTimePassedForInterstitial());
    // The new request was made with the wall clock at 300 s, and the seconds run by the world did
    // not move it. The gate is therefore still closed at 539 s and opens at 540 s.
    a.At(5 * 60 + 239);
    EXPECT_FALSE(a.ads->IsEnoughTimePassedForInterstitial());
    a.At(5 * 60 + 240);
    EXPECT_TRUE(a.ads->IsEnoughTimePassedForInterstitial());
    a.world.Seconds(0.6);
    EXPECT_TRUE(InterstitialAdController::instance()->ad);
    EXPECT_EQ(a.log.ErrorCount(), 0u) << a.log.Dump();
}

TEST(AdMob, AWonStageWithNoInterstitialLoadedGoesOnWithoutWaiting) {
    // Right after start-up, before the load completed, and after a load that found no fill.
    for (OfflineAdsMode mode : {OfflineAdsMode::Fill, OfflineAdsMode::NoFill}) {
        // Each mode gets a fresh world. With Fill no frame runs between the request and the show,
        // so the load is still pending; with NoFill the 0.6 s let it fail first.
        Ads a(mode);
        a.ads->RequestInterstitial();
        if (mode == OfflineAdsMode::NoFill) {
            a.world.Seconds(0.6);
            EXPECT_TRUE(a.log.Contains(LogLevel::Error,
                                       "Interstitial ad failed to load an ad with error : Code: 3, Domain: "
                                       "offline-ads, Message: No fill."));
        }
        // The gate is opened so that the case is the one a caller really meets: enough time has
        // passed, yet there is no ad to show.
        a.At(10 * 60);
        ASSERT_TRUE(a.ads->IsEnoughTimePassedForInterstitial());
        // Clearing the log leaves just what ShowInterstitial writes, which lets the next checks
        // compare complete lists.
        a.log.Clear();
        a.ads->ShowInterstitial();
        EXPECT_FALSE(a.ads->isInterstitialShowing);
        EXPECT_EQ(a.Lines(LogLevel::Info), std::vector<std::string>{"ShowInterstitial"});
        EXPECT_EQ(a.Lines(LogLevel::Error), std::vector<std::string>{"Interstitial ad is not ready yet."});
        EXPECT_FALSE(a.world->objects.Find("Ad_Interstitial"));
    }
}

TEST(AdMob, ARewardedRequestWithNoneLoadedRaisesNoFlagAndCallsNothing) {
    Ads a(OfflineAdsMode::NoFill);
    a.StartUp();
    Heard heard;
    a.ads->ShowRewarded(heard.Profile());
    EXPECT_FALSE(a.ads->isRewardedWaiting);
    EXPECT_FALSE(a.ads->isRewardedShowing);
    // Longer than the five seconds a video lasts, and shorter than the 30 s before a failed load
    // is tried again, so a late callback would be caught and no new attempt gets in the way.
    a.world.Seconds(6);
    // The counters only go up, so a sum of zero means that none of the three was called.
    EXPECT_EQ(heard.failed + heard.skipped + heard.finished, 0);
    EXPECT_FALSE(a.world->objects.Find("Ad_Rewarded"));
}

TEST(AdMob, ARewardedVideoWatchedToItsEndFinishesTheProfile) {
    Ads a;
    a.StartUp();
    Heard heard;
    a.ads->ShowRewarded(heard.Profile());
    // Opened at once: no longer waiting, showing.
    EXPECT_FALSE(a.ads->isRewardedWaiting);
    EXPECT_TRUE(a.ads->isRewardedShowing);
    // 4.9 s and then 0.2 s end on either side of the video's five seconds. Nobody taps here: the
    // video closes by itself at its end, and the reward comes before the old ad is destroyed.
    a.world.Seconds(4.9);
    EXPECT_EQ(heard.finished, 0);
    EXPECT_TRUE(a.ads->isRewardedShowing);
    a.world.Seconds(0.2);
    EXPECT_EQ(heard.finished, 1);
    EXPECT_EQ(heard.failed, 0);
    EXPECT_FALSE(a.ads->isRewardedShowing);
    EXPECT_TRUE(a.LoggedInOrder({"Showing rewarded ad.", "Rewarded ad full screen content opened.",
                                 "Rewarded ad recorded an impression.", "Rewarded ad paid 0 USD.",
                                 "Rewarded ad granted a reward: 1 reward", "Destroying rewarded ad.",
                                 "Loading rewarded ad.", "Rewarded ad full screen content closed."}))
        << a.log.Dump();
    // The next video is on its way.
    a.world.Seconds(0.6);
    EXPECT_TRUE(RewardedAdController::instance()->Loaded());
    EXPECT_EQ(a.log.ErrorCount(), 0u) << a.log.Dump();
}

TEST(AdMob, AFailedLoadIsTriedAgainAfterThirtySecondsDoublingUpToFiveMinutes) {
    Ads a(OfflineAdsMode::FailLoad);
    a.StartUp();
    // When each kind asks the network again (the first ask at start-up, time 0).
    const std::vector<std::string> asks = {"Loading banner ad.", "Loading interstitial ad.", "Loading rewarded ad."};
    std::vector<std::vector<double>> times(asks.size());
    size_t seen = 0;
    // t starts at 0.6 because StartUp has already run that long. An ask is noted with the time at
    // the start of its step, so it can be up to a quarter of a second early.
    for (double t = 0.6; t < 800; t += 0.25) {
        a.world.Seconds(0.25, 0.25);
        const auto& lines = a.log.lines();
        // The index carries over between steps, so every log line is looked at once. The first
        // pass also picks up the asks made during start-up.
        for (; seen < lines.size(); ++seen)
            for (size_t k = 0; k < asks.size(); ++k)
                if (lines[seen].message == asks[k]) times[k].push_back(t);
    }
    // Each try fails half a second after it asks; the next waits 30, 60, 120, 240, then 300 s.
    for (size_t k = 0; k < asks.size(); ++k) {
        // Traced through: asks at 0, 30.5, 91, 211.5, 452 and 752.5 s, which makes six before the
        // loop ends at 800 s. Without the limit of five minutes the last wait would be 480 s and
        // the sixth ask would fall outside the loop.
        ASSERT_EQ(times[k].size(), 6u) << asks[k] << ": start-up's ask and five more";
        // The first entry is start-up's own ask, noted late as 0.6. It is dropped, and its known
        // failure at 0.5 s becomes the starting point for the waits.
        times[k].erase(times[k].begin());
        const double waits[] = {30, 60, 120, 240};
        double last = 0.5;
        for (size_t i = 0; i < 4; ++i) {
            // The tolerance of 0.6 s covers the quarter-second steps in which both the asks and
            // the failures are noticed.
            EXPECT_NEAR(times[k][i] - last, waits[i], 0.6) << asks[k] << " try " << i + 1;
            last = times[k][i] + 0.5;
        }
        EXPECT_NEAR(times[k][4] - last, 300, 0.6) << asks[k] << ": at most five minutes";
    }

    // The network back: the next try fills, and slow motion can be unlocked again.
    engine::AdsSdk::Install(*a.world, std::make_unique<engine::OfflineAdsSdk>(*a.world, OfflineAdsSettings{}));
    // One second more than the longest wait, so whatever stage each kind had reached, a new try
    // falls within it. The tries must go to the network installed at that moment, not to the one
    // that was there when AdMob was built.
    a.world.Seconds(301, 0.25);
    ASSERT_NE(RewardedAdController::instance(), nullptr);
    EXPECT_TRUE(RewardedAdController::instance()->Loaded());
    EXPECT_TRUE(a.log.Contains(LogLevel::Info, "Interstitial ad loaded with response : "));
}

// The house ads show the game's dish: in the video its food is tossed in the pan.
TEST(AdMob, TheRewardedVideoTossesTheAdvertisedFoodInItsPan) {
    Ads a;
    a.StartUp();
    // An empty profile will do here: the test looks at the picture and needs no callbacks.
    a.ads->ShowRewarded({});
    engine::GameObject* screen = a.world->objects.Find("Ad_Rewarded");
    ASSERT_TRUE(screen);
    engine::Transform* video = screen->transform().Find("video");
    ASSERT_TRUE(video);
    for (const char* part : {"disc", "pan", "food"}) EXPECT_TRUE(video->Find(part)) << part;
    engine::Transform* food = video->Find("food");
    ASSERT_TRUE(food);
    std::vector<float> heights;
    // Samples at 0.3, 0.6, 0.9 and 1.2 s, well inside the five-second video, so the food object
    // found above is still there.
    for (int i = 0; i < 4; ++i) {
        a.world.Seconds(0.3);
        heights.push_back(engine::RectOf(food->gameObject()).anchoredPosition.y);
    }
    EXPECT_GT(*std::max_element(heights.begin(), heights.end()), 1) << "up in the air";
    EXPECT_NE(heights[0], heights[1]) << "moving";
}

TEST(AdMob, ASkippedRewardedVideoClosesWithoutFinishing) {
    Ads a;
    a.StartUp();
    Heard heard;
    a.ads->ShowRewarded(heard.Profile());
    a.world.Seconds(1);
    ASSERT_TRUE(a.Tap("Ad_Rewarded", "close"));
    EXPECT_FALSE(a.ads->isRewardedWaiting);
    EXPECT_FALSE(a.ads->isRewardedShowing);
    // Runs past the point where the video would have ended. Closing early calls none of the three
    // functions, not even skipped, so a caller learns of it only from the flags going down.
    a.world.Seconds(5);
    EXPECT_EQ(heard.finished + heard.failed + heard.skipped, 0);
}

TEST(AdMob, ARewardedVideoFailingToOpenReportsFailureAndClearsTheWait) {
    Ads a(OfflineAdsMode::FailShow);
    a.StartUp();
    Heard heard;
    a.ads->ShowRewarded(heard.Profile());
    // No frame has run since ShowRewarded, so the failure is reported from within that call. In
    // this mode the loads succeed and only the opening fails.
    EXPECT_EQ(heard.failed, 1);
    EXPECT_EQ(heard.finished, 0);
    EXPECT_FALSE(a.ads->isRewardedWaiting);
    EXPECT_FALSE(a.ads->isRewardedShowing);
    EXPECT_EQ(a.Lines(LogLevel::Error),
              std::vector<std::string>{"Rewarded ad failed to open full screen content with error : Code: 4, "
                                       "Domain: offline-ads, Message: The ad could not be shown "
                                       "(TOSSPAN_ADS=fail-show)."});
}

TEST(AdMob, ARewardedVideoThatCannotBeShownReportsFailureAndClearsTheWait) {
    OfflineAdsSettings settings;
    settings.expirySeconds = 1;
    Ads a(settings);
    a.StartUp();
    a.world.Seconds(2);  // the loaded video has expired
    // Loaded() still says true for an expired video: it tells that an ad is held, not that it can
    // be shown. Unlike the case with no ad at all, which calls nothing, this one must call the
    // failure function, even though no screen opened.
    ASSERT_TRUE(RewardedAdController::instance()->Loaded());
    Heard heard;
    a.ads->ShowRewarded(heard.Profile());
    EXPECT_FALSE(a.ads->isRewardedWaiting);
    EXPECT_FALSE(a.ads->isRewardedShowing);
    EXPECT_EQ(heard.failed, 1);
    EXPECT_EQ(heard.finished, 0);
    EXPECT_EQ(a.Lines(LogLevel::Error), std::vector<std::string>{"Rewarded ad is not ready yet."});
}

TEST(AdMob, TheBannerMakesRoomOnEveryPanelAndTiltsTheCamera) {
    Ads a;
    engine::GameObject* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    std::vector<engine::RectTransform*> areas;
    for (const char* name : {"UI_Shown", "UI_Hidden"}) {
        engine::GameObject* root = engine::CreateUIObject(name, canvas);
        engine::RectOf(*root).sizeDelta = {-20, 0};
        engine::RectOf(*root).anchoredPosition = {7, 0};
        auto* panel = root->AddComponent<UI_Togglable>();
        engine::GameObject* area = engine::CreateUIObject("Area", root);
        panel->adSpaceTargets.push_back(&engine::RectOf(*area));
        areas.push_back(&engine::RectOf(*area));
        // A panel that is inactive when the banner is requested must make room too, or it would be
        // covered once it opens.
        if (std::string(name) == "UI_Hidden") root->SetActive(false);
    }
    a.ads->RequestBanner();
    // 67 dp at 1.125 pixels per dp; the measure is not told in the log as a bare line of numbers.
    EXPECT_TRUE(a.LoggedInOrder({"Creating banner view.", "Banner view created.", "Loading banner ad."}))
        << a.log.Dump();
    EXPECT_FALSE(a.log.Contains(LogLevel::Info, "75.375 67 > 1.125")) << a.log.Dump();
    for (engine::RectTransform* area : areas) {
        // The height shrinks by the banner's 75.375 pixels and the position rises by half of that,
        // 37.6875, which lifts the bottom edge while the top stays. The x values, -20 and 7, are
        // the ones given to the panel's root and not to the area.
        EXPECT_EQ(area->sizeDelta, glm::vec2(-20, -75.375f));
        EXPECT_EQ(area->anchoredPosition, glm::vec2(7, 37.6875f));
    }
    glm::quat tilt = engine::Quat::AngleAxis(56, {1, 0, 0});
    // The dot product of two unit quaternions is 1 when they are the same rotation, so this
    // compares the whole tilt of 56 degrees about x in one number.
    EXPECT_NEAR(glm::dot(a.cam->transform().localRotation(), tilt), 1, 1e-6);

    std::vector<std::string> events;
    GameEvents::SetListener([&](const GameEvent& e) {
        if (e.name == "Ad") events.push_back(std::get<std::string>(*e.Find("kind")) + " " +
                                             std::get<std::string>(*e.Find("ad")));
    });
    // The room was made at the request itself; only now does the load complete, and the listener
    // hears the ad arrive and be counted.
    a.world.Seconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"banner loaded", "banner impression"}));
    EXPECT_TRUE(a.LoggedInOrder({"Banner view recorded an impression.", "Banner view paid 0 USD."}));
    EXPECT_TRUE(a.log.Contains(LogLevel::Info, "Banner view loaded an ad with response : { \"responseId\": "
                                               "\"offline-1\", \"adapter\": \"OfflineAdsSdk\", \"creative\": \"egg\" }"));
    EXPECT_TRUE(a.world->objects.Find("Ad_Banner"));

    // The zoom panel hides it and shows it again.
    a.ads->ShowBanner(false);
    EXPECT_FALSE(a.world->objects.Find("Ad_Banner"));
    a.ads->ShowBanner(true);
    EXPECT_TRUE(a.world->objects.Find("Ad_Banner"));
    EXPECT_TRUE(a.LoggedInOrder({"Hiding banner view.", "Showing banner view."}));
    EXPECT_EQ(a.log.ErrorCount(), 0u) << a.log.Dump();
}

struct ModeCase {
    const char* name;
    OfflineAdsMode mode;
    std::vector<std::string> infos;   // among the info lines after start-up
    // Compared as a complete list in order, so an empty one demands a start-up without errors,
    // whereas infos need only be contained in the log.
    std::vector<std::string> errors;  // every error line after start-up
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class AdMobModes : public testing::TestWithParam<ModeCase> {};

TEST_P(AdMobModes, StartUpLogsWhatTheNetworkDid) {
    const ModeCase& c = GetParam();
    Ads a(c.mode);
    a.StartUp();
    for (const std::string& line : c.infos) EXPECT_TRUE(a.log.Contains(LogLevel::Info, line)) << line;
    // The errors come in the order in which StartUp asks: banner, interstitial, rewarded.
    EXPECT_EQ(a.Lines(LogLevel::Error), c.errors);
    // Whatever happened, nothing is left for the caller to wait on.
    a.At(5 * 60);
    a.ads->ShowInterstitial();
    // The flag may be up in the Fill mode alone, where an interstitial really is on the screen; in
    // the other modes a raised flag would leave the caller waiting for a closing that never comes.
    EXPECT_FALSE(a.ads->isInterstitialShowing && c.mode != OfflineAdsMode::Fill);
    a.ads->ShowRewarded({});
    EXPECT_FALSE(a.ads->isRewardedWaiting);
}

// The part that the three error lines of a mode share; each controller puts its own beginning
// before it.
const std::string kNoFill = "Code: 3, Domain: offline-ads, Message: No fill.";
const std::string kNetwork = "Code: 2, Domain: offline-ads, Message: Network error: the ad server could not be reached.";

INSTANTIATE_TEST_SUITE_P(
    EachMode, AdMobModes,
    testing::Values(
        ModeCase{"fill",
                 OfflineAdsMode::Fill,
                 {"Banner view loaded an ad with response : ", "Interstitial ad loaded with response : ",
                  "Rewarded ad loaded with response : "},
                 {}},
        ModeCase{"nofill",
                 OfflineAdsMode::NoFill,
                 {},
                 {"Banner view failed to load an ad with error : " + kNoFill,
                  "Interstitial ad failed to load an ad with error : " + kNoFill,
                  "Rewarded ad failed to load an ad with error : " + kNoFill}},
        ModeCase{"failload",
                 OfflineAdsMode::FailLoad,
                 {},
                 {"Banner view failed to load an ad with error : " + kNetwork,
                  "Interstitial ad failed to load an ad with error : " + kNetwork,
                  "Rewarded ad failed to load an ad with error : " + kNetwork}},
        ModeCase{"failshow",
                 OfflineAdsMode::FailShow,
                 {"Banner view loaded an ad with response : ", "Interstitial ad loaded with response : ",
                  "Rewarded ad loaded with response : "},
                 {}}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST(AdMob, AnInterstitialFailingToOpenRaisesNoFlag) {
    Ads a(OfflineAdsMode::FailShow);
    a.StartUp();
    // The clock is still at second 0 and the gate is closed, yet the ad tries to open:
    // ShowInterstitial does not check the gate, so asking IsEnoughTimePassedForInterstitial first
    // is up to the caller.
    a.ads->ShowInterstitial();
    EXPECT_FALSE(a.ads->isInterstitialShowing);
    EXPECT_EQ(a.Lines(LogLevel::Error),
              std::vector<std::string>{"Interstitial ad failed to open full screen content with error : Code: 4, "
                                       "Domain: offline-ads, Message: The ad could not be shown "
                                       "(TOSSPAN_ADS=fail-show)."});
}

namespace {
// A faulty network whose loads complete with neither an ad nor an error.
class SilentSdk final : public engine::AdsSdk {
public:
    void Initialize(std::function<void(const engine::InitializationStatus&)>) override {}
    std::shared_ptr<engine::BannerView> CreateBannerView(const std::string&, engine::AdSize,
                                                         engine::AdPosition) override {
        return nullptr;
    }
    engine::AdSize AnchoredAdaptiveBannerSize(int) const override { return {}; }
    void LoadInterstitial(const std::string&, const engine::AdRequest&, InterstitialLoaded done) override {
        // The answer comes inside the call, before LoadInterstitial returns, so the test below
        // needs no frames.
        done(nullptr, std::nullopt);
    }
    void LoadRewarded(const std::string&, const engine::AdRequest&, RewardedLoaded done) override {
        done(nullptr, std::nullopt);
    }
    float DisplayScale() const override { return 1; }
};
}  // namespace

TEST(AdMob, ALoadWithNeitherAdNorErrorIsAnUnexpectedError) {
    Ads a;
    // Replaces the offline network after AdMob was built, so the two requests below reach the
    // silent one.
    engine::AdsSdk::Install(*a.world, std::make_unique<SilentSdk>());
    a.ads->RequestInterstitial();
    a.ads->RequrestRewarded();
    EXPECT_EQ(a.Lines(LogLevel::Error),
              (std::vector<std::string>{"Unexpected error: Interstitial load event fired with null ad and null error.",
                                        "Unexpected error: Rewarded load event fired with null ad and null error."}));
    EXPECT_FALSE(InterstitialAdController::instance()->ad);
    EXPECT_FALSE(RewardedAdController::instance()->Loaded());
}

TEST(AdMob, EveryHouseAdAdvertisesAStageUnderItsTitle) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
    auto inventory = engine::OfflineAdInventory::Load("ads/offline_inventory.json");
    // With an empty inventory the loop would check nothing and the test would pass.
    ASSERT_FALSE(inventory.empty());
    for (const engine::OfflineCreative& ad : inventory.creatives()) {
        auto stage = Lib::instance()->stage().GetByID(ad.id);
        ASSERT_TRUE(stage) << ad.id;
        EXPECT_EQ(ad.headline.at("en"), stage->title.en) << ad.id;
        // The inventory files this language under ja, the library under jp. In the next check, id
        // is the key of one more headline, not the identifier of the ad.
        EXPECT_EQ(ad.headline.at("ja"), stage->title.jp) << ad.id;
        EXPECT_EQ(ad.headline.at("id"), stage->title.id) << ad.id;
    }
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
    // The library instance is shared by the whole program, so it is cleared for the tests that
    // follow.
    Lib::SetInstance(nullptr);
}

// A resize, a full-screen switch or a turn of the device: the banner is made again for the new
// width once the size has held for a moment, keeps being hidden when it was, and the panels make
// room for its new height (in their canvas's new units).
TEST(AdMob, TheBannerIsMadeAgainForANewScreenAndThePanelsMakeRoomForItsNewHeight) {
    Ads a;
    engine::GameObject* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* root = engine::CreateUIObject("UI_Panel", canvas);
    auto* panel = root->AddComponent<UI_Togglable>();
    engine::GameObject* area = engine::CreateUIObject("Area", root);
    panel->adSpaceTargets.push_back(&engine::RectOf(*area));
    a.StartUp();
    BannerViewController* banner = BannerViewController::instance();
    ASSERT_TRUE(banner && banner->bannerView);
    const float portraitHeight = banner->GetHeightInPixels();
    EXPECT_NEAR(banner->bannerView->GetWidthInPixels(), 540, 1.5f);

    // Turned to landscape: nothing while the size is fresh, the new banner a moment later.
    engine::Input::Current().SetScreen({960, 540}, 96);
    // Too short for the new size to count as settled, so the old width must still be there. The
    // full second after it covers both the settling and the load of the new banner.
    a.world.Seconds(0.1);
    EXPECT_NEAR(banner->bannerView->GetWidthInPixels(), 540, 1.5f);
    a.world.Seconds(1.0);
    EXPECT_NEAR(banner->bannerView->GetWidthInPixels(), 960, 1.5f) << a.log.Dump();
    const float landscapeHeight = banner->GetHeightInPixels();
    EXPECT_NE(landscapeHeight, portraitHeight);
    // The banner's height is in pixels and the panel's layout in canvas units, so it is divided by
    // the canvas's scale, read after the resize because that changes it. At a scale of 2, for
    // example, 80 pixels would give a size of -40 and a position of 20.
    const float scale = root->transform().lossyScale().y;
    EXPECT_NEAR(engine::RectOf(*area).sizeDelta.y, -landscapeHeight / scale, 1e-3f);
    EXPECT_NEAR(engine::RectOf(*area).anchoredPosition.y, landscapeHeight / scale * 0.5f, 1e-3f);
    EXPECT_TRUE(a.log.Contains(LogLevel::Info, "Banner laid out again for a 960x540 screen.")) << a.log.Dump();
    EXPECT_TRUE(a.world->objects.Find("Ad_Banner")) << "the new banner is filled and shown";

    // Hidden (the zoom panel is open), then full screen: the new banner stays hidden.
    a.ads->ShowBanner(false);
    engine::Input::Current().SetScreen({1920, 1080}, 96);
    a.world.Seconds(1.0);
    EXPECT_NEAR(banner->bannerView->GetWidthInPixels(), 1920, 1.5f);
    // The banner has its new width by now, so it was made again while hidden. Its absence shows
    // that the hidden state was carried over, and ShowBanner(true) then brings up the new one.
    EXPECT_FALSE(a.world->objects.Find("Ad_Banner"));
    a.ads->ShowBanner(true);
    EXPECT_TRUE(a.world->objects.Find("Ad_Banner"));
    EXPECT_EQ(a.log.ErrorCount(), 0u) << a.log.Dump();
}
