/*
 * Puts the options screen into the main scene and gives tests a way to work it by object paths.
 * Registration wraps the normal scene build, so the screen is added each time the scene loads, and
 * connects the stage select's hook to it. The fixture prepares language, stored flag and screen
 * size before loading; a play run instead goes through the start-up scenes. Taps and row readings
 * share one path lookup.
 */
#include "support/game/OptionScene.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "game/Flags/Flags.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/Lib/Lib.h"
#include "game/Logo/StartupScenes.h"
#include "game/Scripts/Scene/MainScene.h"
#include "game/UI/UI_Option/UI_Option.h"
#include "game/UI/UI_Option/UI_Option_Core.h"
#include "game/UI/UI_Option/UI_OptionInstance.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"
#include "support/game/SceneBuilder.h"

namespace {

// The screen goes under the blocker and the fader, as the other panels do.
void AddOptionScreen() {
    engine::GameObject* canvas = MainScene::Canvas();
    if (!canvas || test_scene::FindBelow(*canvas, "UI_Option")) return;
    UI_Option* option = UI_Option::Build(canvas);
    // Taking the blocker's own index pushes the blocker and what follows it up by one: a screen
    // built last, at 7, with the blocker at 5, ends at 5 with the blocker at 6.
    if (engine::GameObject* blocker = test_scene::FindBelow(*canvas, "Blocker_All"))
        option->transform().SetSiblingIndex(blocker->transform().GetSiblingIndex());
}

}  // namespace

void OptionScene::RegisterMain(engine::SceneManager& scenes) {
    const MainScene::Options options = test_scene::MainSceneOptions();
    // The options are captured by value because the scene may be built long after this function
    // has returned.
    scenes.Register(MainScene::kName, [options](engine::Scene&) {
        MainScene::Build(options);
        AddOptionScreen();
    });
    UI_StageSelect::openOption = [] {
        // The screen is looked up at the moment of the tap, so the hook holds no pointer to a
        // panel of an earlier scene.
        if (UI_Option* o = UI_Option::instance()) o->Enter();
    };
}

void OptionScene::LaunchGame(engine::World& world) {
    const MainScene::Options options = test_scene::MainSceneOptions();
    Lib::InstallGameLibrary(MainScene::AssetFolder(options));
    RegisterStartupScenes(world.scenes);
    RegisterMain(world.scenes);
    // Comes last, as the library and both registrations must be in place before a scene starts.
    world.scenes.LoadScene(StartupScenes::kSplash);
}

OptionScene::OptionScene(const std::string& language) {
    engine::SystemLanguage::Override(language);
    Prefs::Initialize();
    Flags::LoadData();
    ++Flags::First();
    Prefs::ForceWrite();
    test_scene::SetScreen({540, 960});
    RegisterMain(world->scenes);
    test_scene::LoadMainScene(world);
    Settle();
    panel = UI_Option::instance();
}

// The hook is static and would otherwise stay set for the next test in the process.
OptionScene::~OptionScene() { UI_StageSelect::openOption = nullptr; }

bool OptionScene::Ready() { return test_scene::MainSceneReady(); }

engine::GameObject* OptionScene::Control(const std::string& path) {
    engine::GameObject* at = nullptr;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // The first part is searched in the whole World, later ones below the object just found.
        // "UI_Option/fps/next" finds the panel, then "fps" in it, then "next" in that row, so
        // equal button names in other rows do not clash.
        at = at ? test_scene::FindBelow(*at, part) : world->objects.Find(part);
        if (!at || slash == std::string::npos) return at;
        start = slash + 1;
    }
}

void OptionScene::Tap(const std::string& path, int after) {
    engine::GameObject* control = Control(path);
    if (!control) throw std::runtime_error("no control " + path);
    // The extra frame is the one that handles the release. With the default 20, 21 frames or 0.35
    // s follow the press, enough for the button's 0.2 s delay.
    test_scene::Tap(world, *control, 1 + after);
}

void OptionScene::Settle() { world.Seconds(0.5); }

UI_OptionInstance* OptionScene::Row(const std::string& settingID) {
    engine::GameObject* o = Control("UI_Option/" + settingID);
    return o ? o->GetComponent<UI_OptionInstance>() : nullptr;
}

std::string OptionScene::Value(const std::string& settingID) {
    UI_OptionInstance* row = Row(settingID);
    // A missing row or label gives a readable text, so a comparison in a test fails instead of
    // reading through null.
    return row && row->valueText ? row->valueText->text() : "<no row>";
}

std::string OptionScene::Title(const std::string& settingID) {
    UI_OptionInstance* row = Row(settingID);
    return row && row->titleText ? row->titleText->text() : "<no row>";
}
