// The settings table: entries, defaults, stored choices and their actions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/SystemLanguage.h"
#include "game/FlyingPan/Move.h"
#include "game/GeneralAsset/Settings/AudioManager.h"
#include "game/GeneralAsset/Display/ForceRenderRate.h"
#include "game/GeneralAsset/Settings/Options.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/Scripts/Scene/SettingsHooks.h"
#include "game/Services/SceneServices.h"
#include "support/TestWorld.h"

namespace {

// Starts the settings in the current world and returns the selected id of each option. The hooks
// are connected before Initialize so that the choices it applies reach PlayerCamera and Move,
// which the tests read afterwards. Anything that should affect the defaults, such as the screen or
// the language, must be set before this call.
std::map<std::string, std::string> Defaults() {
    std::map<std::string, std::string> chosen;
    ConnectSettingsHooks();
    Options::Initialize();
    for (const auto& o : Options::optionInstances()) chosen[o.id] = o.selectedID;
    return chosen;
}

TEST(Options, TheTableInOrderWithItsEntries) {
    testing_support::TestWorld world;
    std::vector<std::string> ids;
    // Initialize is not called in this test; the table can be read without it.
    for (const auto& o : Options::optionInstances()) ids.push_back(o.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"language", "in_resolution", "antialias", "orientation", "fps", "sound",
                                             "sensitivity"}));
    // The fixed sizes come in ascending order with "full" last.
    EXPECT_EQ(Options::ResolutionIDs(1080), (std::vector<std::string>{"240", "320", "480", "720", "full"}));
    EXPECT_EQ(Options::DefaultResolutionID(1080), "720");
    // A size equal to the screen's is still offered, so 240 keeps "240" beside "full".
    EXPECT_EQ(Options::ResolutionIDs(240), (std::vector<std::string>{"240", "full"}));
    EXPECT_EQ(Options::DefaultResolutionID(300), "full");
    // On a screen smaller than the choice, the largest choice its short side holds.
    const std::pair<int, std::string> byShortSide[] = {{0, "720"},    {1440, "720"}, {1080, "720"}, {720, "720"},
                                                       {719, "480"},  {540, "480"},  {320, "320"},  {300, "240"},
                                                       {240, "240"},  {200, "240"}};
    // The limit includes the size itself: 720 still holds "720", while 719 drops to "480". A side
    // of 0 sets no limit, and 200, below the smallest size, still gets "240".
    for (const auto& [side, id] : byShortSide) EXPECT_EQ(Options::DefaultResolutionID(1080, side), id) << side;
    // Setting titles have no Indonesian text; one-word entry titles read the same everywhere.
    const auto* fps = Options::Find("fps");
    // An assertion, because the lines below read through the pointer.
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->title.id, "");
    EXPECT_EQ(fps->title.jp, "フレームレート");
    EXPECT_EQ(fps->entries.back().title.id, "60");
    EXPECT_EQ(Options::Find("language")->entries[0].title.id, "English");
    EXPECT_EQ(Options::Find("in_resolution")->entries[0].title.id, "");
}

TEST(Options, FirstStartDefaultsFollowTheDevicesLanguage) {
    {
        // The inner scope ends this world before the next begins, so the Japanese run chooses its
        // defaults in a world of its own.
        testing_support::TestWorld world;
        // German has no choice of its own in the expected result; it falls back to English.
        engine::SystemLanguage::Override("de");
        engine::Input::Current().SetScreen({1080, 1920}, 0);  // a phone as large as the reference
        auto chosen = Defaults();
        EXPECT_EQ(chosen["language"], "english");
        EXPECT_EQ(chosen["in_resolution"], "720");
        EXPECT_EQ(chosen["antialias"], "1");
        EXPECT_EQ(chosen["orientation"], "0");
        EXPECT_EQ(chosen["fps"], "60");
        EXPECT_EQ(chosen["sound"], "50%");
        EXPECT_EQ(chosen["sensitivity"], "100%");
        // This and the speed below show that the defaults are applied as well as selected: "720"
        // reaches the camera and "100%" becomes a scale of 1.
        EXPECT_EQ(PlayerCamera::size(), 720);
        EXPECT_FLOAT_EQ(Move::speedScale(), 1.0f);
    }
    testing_support::TestWorld world;
    // The language must be overridden before Defaults runs, because the first start picks from it.
    engine::SystemLanguage::Override("ja");
    EXPECT_EQ(Defaults()["language"], "japanese");
}

TEST(Options, TheDefaultResolutionFollowsTheScreenAndAStoredChoiceStays) {
    {
        testing_support::TestWorld world;
        engine::Input::Current().SetScreen({540, 960}, 0);
        // The short side of 540 holds 480 but not 720.
        EXPECT_EQ(Defaults()["in_resolution"], "480");
        EXPECT_EQ(PlayerCamera::size(), 480);
    }
    {
        testing_support::TestWorld world;
        // The short side is the height here, 1080, which holds the usual 720.
        engine::Input::Current().SetScreen({2400, 1080}, 0);  // a landscape phone
        EXPECT_EQ(Defaults()["in_resolution"], "720");
    }
    testing_support::TestWorld world;
    engine::Input::Current().SetScreen({540, 960}, 0);
    // Stored before Initialize, as if by an earlier run. By the screen alone the choice would be
    // "480", so "720" below can come from the stored value alone.
    Options::prefs().SaveData("in_resolution", std::string("720"));
    ConnectSettingsHooks();
    Options::Initialize();
    EXPECT_EQ(Options::Find("in_resolution")->selectedID, "720");
    EXPECT_EQ(PlayerCamera::size(), 720);
}

TEST(Options, StoredChoicesApplyAtEveryStartAndAnUnknownOneRunsNothing) {
    testing_support::TestWorld world;
    Options::prefs().SaveData("sound", std::string("0%"));
    Options::prefs().SaveData("sensitivity", std::string("200%"));
    Options::prefs().SaveData("in_resolution", std::string("1080"));  // not offered with 1080
    // A size that no resolution choice sets, so any resolution action that ran would overwrite it
    // and be noticed.
    PlayerCamera::SetSize(123);
    ConnectSettingsHooks();
    Options::Initialize();
    // The stored texts reach their targets as factors: "0%" becomes 0 and "200%" becomes 2.
    EXPECT_FLOAT_EQ(AudioManager::statics().volume_option, 0.0f);
    EXPECT_FLOAT_EQ(Move::speedScale(), 2.0f);
    const auto* res = Options::Find("in_resolution");
    EXPECT_EQ(res->GetSelected(), nullptr);
    // The index is 0 even though nothing is selected, so a caller who needs to tell this from the
    // first entry has to use GetSelected.
    EXPECT_EQ(res->GetSelectedIndex(), 0);
    EXPECT_EQ(PlayerCamera::size(), 123) << "no action for an unknown choice";
}

// Goes through real files and separate worlds, because the question is whether the stored choice
// takes effect after a restart.
TEST(Options, AStoredSilenceMutesEveryStart) {
    // The process id keeps test processes that run at the same time out of each other's folder. It
    // is cleared first, in case an earlier run with the same id left it behind.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tosspan-options-silence-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::WorldOptions options;
    options.dataDir = folder.string();
    {
        engine::World world(options);
        Prefs::Initialize();
        Options::prefs().SaveData("sound", std::string("0%"));
        // Written before this world ends; the launches below have nothing but the folder to read
        // the choice from.
        Prefs::Write(true);
    }
    // The second launch shows that the first one left the stored choice in place.
    for (int launch = 1; launch <= 2; ++launch) {
        engine::World world(options);
        Prefs::Initialize();  // as start-up does
        // Full volume beforehand, so the zero below must come from Initialize.
        engine::AudioSystem::Current().SetMasterVolume(1);
        Options::Initialize();
        EXPECT_EQ(Options::Find("sound")->selectedID, "0%");
        EXPECT_FLOAT_EQ(engine::AudioSystem::Current().MasterVolume(), 0.0f) << "launch " << launch;
    }
    std::filesystem::remove_all(folder);
}

TEST(Options, TheFrameRateGoesToThePacerAndAHeadlessRunGetsNone) {
    {
        testing_support::TestWorld world;
        Options::prefs().SaveData("fps", std::string("30"));
        Options::Initialize();
        // No pacer was put in this world, and applying the stored rate must not create one.
        EXPECT_EQ(engine::FindObjectOfType<ForceRenderRate>(true), nullptr)
            << "a pacer would hold every stepped frame to the real clock";
    }
    testing_support::TestWorld world;
    auto* pacer = engine::GameObject::Create("Display")->AddComponent<ForceRenderRate>();
    // The option finds its pacer through SceneServices, so it is registered before Initialize
    // applies the stored "30".
    SceneServices::Current().forceRenderRate = pacer;
    Options::prefs().SaveData("fps", std::string("30"));
    Options::Initialize();
    EXPECT_FLOAT_EQ(pacer->Rate, 30.0f);
}

TEST(Options, TheOriginalResolutionIsTheDesktopsModeTakenOnce) {
    {
        testing_support::TestWorld world;
        // The 96 given along with the size must not turn up as the refresh rate, which is expected
        // to be 0.
        engine::Input::Current().SetScreen({540, 960}, 96);
        Options::Initialize();
        ASSERT_TRUE(Options::orgResolution().has_value());
        EXPECT_EQ(Options::orgResolution()->width, 540) << "headless: the screen the run was given";
        EXPECT_EQ(Options::orgResolution()->refreshRate, 0);
    }
    testing_support::TestWorld world;
    engine::Display::Current().screenMode = {1920, 1080, 75};
    Options::Initialize();
    // The mode changes after the first Initialize. The second call must keep the values already
    // taken, 1920 by 1080 at 75, or a later switch of mode would replace the original.
    engine::Display::Current().screenMode = {800, 600, 60};
    Options::Initialize();
    ASSERT_TRUE(Options::orgResolution().has_value());
    EXPECT_EQ(Options::orgResolution()->width, 1920);
    EXPECT_EQ(Options::orgResolution()->height, 1080);
    EXPECT_EQ(Options::orgResolution()->refreshRate, 75);
}

}  // namespace
