// The options screen in the main scene, played through the pointer: stepping rows, closing
// without applying, applying (store, actions, the settings save, the flush), languages, the
// share button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/FlyingPan/Move.h"
#include "game/GeneralAsset/Settings/Options.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/Lib/Lib.h"
#include "game/GeneralAsset/Save/SaveDataUtility.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/SL/LanguageSensitiveText.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/Scripts/Scene/MainScene.h"
#include "game/Scripts/Stage.h"
#include "game/Scripts/Tweet.h"
#include "game/UI/UI_Option/UI_Option.h"
#include "game/UI/UI_Option/UI_OptionInstance.h"
#include "game/UI/UI_Option/UI_Option_Core.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"
#include "support/game/OptionScene.h"

namespace {

std::string Stored(const std::string& settingID) {
    std::string value = "<none>";
    if (Options::prefs().HasData(settingID)) Options::prefs().LoadData(settingID, value);
    return value;
}

// Needs the stage select on screen, since it goes through that panel's option button. A failed
// assertion here leaves only this helper, so the calling test still runs on.
void Open(OptionScene& s) {
    s.Tap("UI_StageSelect/option");
    s.Settle();
    ASSERT_TRUE(Togglable::Find("UI_Option")->IsVisible());
}

TEST(UI_Option, OpensFromTheStageSelectWithARowPerSettingInTableOrder) {
    OptionScene s;
    EXPECT_FALSE(Togglable::Find("UI_Option")->IsVisible()) << "closed at start";
    Open(s);
    std::vector<std::string> rows;
    for (UI_OptionInstance* row : s.panel->core->rows()) rows.push_back(row->gameObject().name);
    EXPECT_EQ(rows, (std::vector<std::string>{"language", "in_resolution", "antialias", "orientation", "fps", "sound",
                                              "sensitivity"}));
    // The stored (here: default) choices, in English.
    EXPECT_EQ(s.Title("language"), "Language");
    EXPECT_EQ(s.Value("language"), "English");
    EXPECT_EQ(s.Value("in_resolution"), "480") << "the largest that fits the 540x960 screen";
    EXPECT_EQ(s.Value("antialias"), "Enabled");
    EXPECT_EQ(s.Value("orientation"), "Auto");
    EXPECT_EQ(s.Title("fps"), "Frame Rate");
    EXPECT_EQ(s.Value("sound"), "50%");
    EXPECT_EQ(s.Value("sensitivity"), "100%");
    // The filler stays after the rows, and the template is never shown.
    engine::RectTransform* bottom = s.panel->core->rt_bottom.get();
    EXPECT_EQ(bottom->transform().GetSiblingIndex(), bottom->transform().parent()->childCount() - 1);
    EXPECT_FALSE(s.panel->core->p_prefab->gameObject().activeSelf());

    // Reopening reuses the same rows.
    s.Tap("UI_Option/exit");
    s.Settle();
    Open(s);
    // Seven is one row per setting; a second opening that built its own rows would leave fourteen
    // in the pool.
    EXPECT_EQ(s.panel->core->pool().all().size(), 7u);
}

TEST(UI_Option, ArrowsStepTheRowWithWrapAroundAndApplyNothing) {
    OptionScene s;
    Open(s);
    EXPECT_EQ(s.Value("fps"), "60");
    // The entries run from 20 up to 60 and the row starts on the last one, so the taps below read
    // 60, 20, 60, 50 and cross the end in both directions.
    s.Tap("UI_Option/fps/next");
    EXPECT_EQ(s.Value("fps"), "20") << "right from the last entry";
    s.Tap("UI_Option/fps/prev");
    EXPECT_EQ(s.Value("fps"), "60") << "left from the first entry";
    s.Tap("UI_Option/fps/prev");
    EXPECT_EQ(s.Value("fps"), "50");
    s.Tap("UI_Option/sound/prev");
    s.Tap("UI_Option/sound/prev");
    EXPECT_EQ(s.Value("sound"), "0%");

    // Three places could give away an early apply: the choice in memory, the store and the running
    // system. The sound row already shows 0% here while the volume is still the 0.5 of the default
    // 50%.
    EXPECT_EQ(Options::Find("fps")->selectedID, "60");
    EXPECT_EQ(Stored("fps"), "<none>");
    EXPECT_FLOAT_EQ(engine::AudioSystem::Current().MasterVolume(), 0.5f) << "the sound is applied only by apply";
}

// The rows are kept between openings, so a row stepped and then abandoned would still read 日本語
// unless opening the screen sets it back to the selected choice. The second opening checks exactly
// that.
TEST(UI_Option, ExitWithoutApplyingKeepsTheLanguageAndReopeningShowsTheStoredChoice) {
    OptionScene s;
    Open(s);
    s.Tap("UI_Option/language/next");
    EXPECT_EQ(s.Value("language"), "日本語");
    s.Tap("UI_Option/exit");
    s.Settle();
    EXPECT_FALSE(Togglable::Find("UI_Option")->IsVisible());
    EXPECT_EQ(GameLanguage::instance()->currentLanguage(), LanguageType::En);
    EXPECT_EQ(Options::Find("language")->selectedID, "english");
    EXPECT_EQ(Stored("language"), "<none>");
    EXPECT_FALSE(std::filesystem::exists(s.world.dataDir() / "Save" / "global.save"));

    Open(s);
    EXPECT_EQ(s.Value("language"), "English");
}

TEST(UI_Option, ApplyingJapaneseSwitchesVisibleAndHiddenTextsAtOnceAndStoresIt) {
    OptionScene s;
    // A text on an object that is switched off while the language changes.
    engine::GameObject* hidden = engine::CreateUIObject("probe", MainScene::Canvas());
    hidden->AddComponent<engine::Text>("");
    hidden->AddComponent<LanguageSensitiveText>()->message = lstring("Hello", "こんにちは", "Halo");
    // One frame runs with the object active, so what is switched off next is a text that has
    // already been live in the scene, not one that never ran.
    s.world.Frames(1);
    hidden->SetActive(false);

    Open(s);
    s.Tap("UI_Option/language/next");
    s.Tap("UI_Option/apply", 0);
    // The click runs 0.2 s after the tap.
    s.world.Seconds(0.25);
    EXPECT_EQ(GameLanguage::instance()->currentLanguage(), LanguageType::Jp);
    // Read while the object is still inactive: the language change has to reach hidden texts
    // directly, not when they are next switched on.
    EXPECT_EQ(hidden->GetComponent<engine::Text>()->text(), "こんにちは");
    UI_StageSelect* select = UI_StageSelect::instance();
    EXPECT_EQ(select->text_title->text(), select->currentStage->title.jp) << "the stage select, shown";
    EXPECT_EQ(Stored("language"), "japanese");

    s.Settle();
    EXPECT_FALSE(Togglable::Find("UI_Option")->IsVisible());
    EXPECT_FALSE(s.Row("fps")->gameObject().activeInHierarchy());
    EXPECT_EQ(s.Title("fps"), "フレームレート") << "the screen's own rows, hidden";
    EXPECT_EQ(s.Value("antialias"), "有効");
}

TEST(UI_Option, ApplyWritesTheSettingsSaveAndFlushesEvenWhenNothingChanged) {
    OptionScene s;
    const std::filesystem::path save = s.world.dataDir() / "Save" / "global.save";
    // The save must be absent at first, or finding it after the apply would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(save));
    Open(s);
    s.Tap("UI_Option/apply");
    s.Settle();
    EXPECT_FALSE(Togglable::Find("UI_Option")->IsVisible());
    EXPECT_TRUE(std::filesystem::exists(save / "data.bin"));
    EXPECT_TRUE(std::filesystem::exists(save / "info.txt"));
    // Every setting is now stored, and the settings save holds them.
    std::vector<std::string> stored;
    for (const auto& o : Options::optionInstances()) stored.push_back(o.id + "=" + Stored(o.id));
    EXPECT_EQ(stored, (std::vector<std::string>{"language=english", "in_resolution=480", "antialias=1",
                                                "orientation=0", "fps=60", "sound=50%", "sensitivity=100%"}));
    auto nodes = SaveDataUtility::LoadGlobalNodes();
    ASSERT_TRUE(nodes.has_value());
    std::string fps;
    // Searches the nodes read back from the save by their full path. If no node has that path, fps
    // stays empty and the check below fails.
    for (const auto& node : *nodes)
        if (node.Path() == "global/Option/fps") node.GetValue(fps);
    EXPECT_EQ(fps, "60");

    // Flushed: a relaunch on the same data folder, with nothing written since, finds every
    // setting in the store on disk.
    Lib::SetInstance(nullptr);
    s.world.Restart();
    Prefs::Initialize();
    std::vector<std::string> relaunched;
    for (const auto& o : Options::optionInstances()) relaunched.push_back(o.id + "=" + Stored(o.id));
    EXPECT_EQ(relaunched, stored) << "the store was flushed by the apply";
}

TEST(UI_Option, EveryChoiceTakesEffectWhenApplied) {
    OptionScene s;
    engine::Display& display = engine::Display::Current();
    // Taken before the screen opens, because building the scene may already have moved the serial.
    // One more at the end means the orientation was set exactly once.
    const int turns = display.orientationSerial;
    Open(s);
    s.Tap("UI_Option/in_resolution/next");  // 480 -> 720
    s.Tap("UI_Option/antialias/prev");      // Disabled
    s.Tap("UI_Option/orientation/next");    // Landscape
    s.Tap("UI_Option/sound/prev");
    s.Tap("UI_Option/sound/prev");          // 0%
    s.Tap("UI_Option/sensitivity/next");    // 150%
    EXPECT_EQ(PlayerCamera::size(), 480) << "nothing before apply";
    s.Tap("UI_Option/apply", 0);
    s.world.Seconds(0.25);
    EXPECT_EQ(PlayerCamera::size(), 720);
    EXPECT_EQ(PlayerCamera::antialias(), 0);
    EXPECT_EQ(display.orientation, engine::Display::Orientation::Landscape);
    EXPECT_EQ(display.orientationSerial, turns + 1);
    // The percentages become plain factors: 0% gives a volume of 0.0 and 150% gives a speed scale
    // of 1.5.
    EXPECT_FLOAT_EQ(engine::AudioSystem::Current().MasterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Move::speedScale(), 1.5f);
    EXPECT_EQ(Stored("in_resolution"), "720");
    EXPECT_EQ(Stored("orientation"), "1");
}

// With no matching entry the row falls back to the first one, 240, and not to the default of 480.
// Applying then treats 240 like a choice the player made: it replaces the unmatched value in the
// store and sets the camera's size.
TEST(UI_Option, AStoredChoiceThatMatchesNoEntryShowsTheFirstAndApplyingStoresIt) {
    OptionScene s;
    // What loading a stored "1080" leaves (the reference size 1080 offers no "1080").
    Options::Find("in_resolution")->selectedID = "1080";
    Open(s);
    EXPECT_EQ(s.Value("in_resolution"), "240");
    s.Tap("UI_Option/apply");
    EXPECT_EQ(Stored("in_resolution"), "240");
    EXPECT_EQ(PlayerCamera::size(), 240);
}

// A text with no Indonesian version shows as empty and does not fall back to English. Only the
// display is affected: the resolution row still has a choice selected although its value reads as
// nothing.
TEST(UI_Option, InIndonesianSettingTitlesAreEmptyWhileOneWordEntriesShow) {
    OptionScene s("id");
    GameLanguage::instance()->SetLanguage(LanguageType::Id);
    Open(s);
    EXPECT_EQ(s.Title("language"), "");
    EXPECT_EQ(s.Title("fps"), "");
    EXPECT_EQ(s.Value("language"), "English");
    EXPECT_EQ(s.Value("fps"), "60");
    EXPECT_EQ(s.Value("sound"), "50%");
    EXPECT_EQ(s.Value("in_resolution"), "") << "the resolution titles have no Indonesian text";
}

TEST(UI_Option, TheShareButtonOpensTheIntentWithTheGamesTagOnAClickOnly) {
    OptionScene s;
    std::vector<std::string> opened;
    // Replaces the real opener, so the address is only recorded and no browser is started.
    engine::UrlOpener::Override([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    Open(s);
    // Pressed, then let go somewhere else: no click.
    auto& input = engine::Input::Current();
    // Press, move and release are each followed by a frame of their own, so the button sees the
    // pointer leave before it is let go. The point (5, 5) lies in the screen's corner, away from
    // the button.
    input.SetMousePosition(engine::RectOf(*s.Control("UI_Option/share")).WorldRect().center());
    input.SetMouseButton(0, true);
    s.world.Frames(1);
    input.SetMousePosition({5, 5});
    s.world.Frames(1);
    input.SetMouseButton(0, false);
    s.world.Frames(2);
    EXPECT_TRUE(opened.empty());

    s.Tap("UI_Option/share");
    // Exactly one address also rules out a late click from the press that was let go elsewhere.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Tweet::endpoint() + "?text=%23Tosspan&lang=en");
    EXPECT_TRUE(Togglable::Find("UI_Option")->IsVisible()) << "the screen stays open";
}

}  // namespace
