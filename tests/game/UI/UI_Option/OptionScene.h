#pragma once
// The main scene with the options screen on its canvas (below the blocker and the fader) and the
// stage select's "option" button opening it, as the game has them:
//     OptionScene s;                 // launched, set-up done, the stage select open
//     s.Tap("UI_StageSelect/option");
//     s.Tap("UI_Option/fps/next");
// OptionScene::Launch is also the start of a headless play run (PlayRunner::Options::launch).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Flags/Flags.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/Lib/Lib.h"
#include "game/Logo/StartupScenes.h"
#include "game/Scripts/Scene/Initializer.h"
#include "game/Scripts/Scene/MainScene.h"
#include "game/UI/UI_Option/UI_Option.h"
#include "game/UI/UI_Option/UI_Option_Core.h"
#include "game/UI/UI_Option/UI_OptionInstance.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"
#include "support/TestWorld.h"

class OptionScene {
public:
    // Registers "Main" with the options screen in it.
    static void RegisterMain(engine::SceneManager& scenes) {
        MainScene::Options options;
        options.assetFolder = TOSSPAN_ASSET_DIR;
        scenes.Register(MainScene::kName, [options](engine::Scene&) {
            MainScene::Build(options);
            AddOptionScreen();
        });
        UI_StageSelect::openOption = [] {
            if (UI_Option* o = UI_Option::instance()) o->Enter();
        };
    }

    // The game from its start-up scenes (for play runs).
    static void LaunchGame(engine::World& world) {
        MainScene::Options options;
        options.assetFolder = TOSSPAN_ASSET_DIR;
        Lib::InstallGameLibrary(MainScene::AssetFolder(options));
        RegisterStartupScenes(world.scenes);
        RegisterMain(world.scenes);
        world.scenes.LoadScene(StartupScenes::kSplash);
    }

    // `language`: what the device reports. A returning player's launch (the flag First stored),
    // so the stage select opens rather than the first launch's tutorial.
    explicit OptionScene(const std::string& language = "en") {
        engine::SystemLanguage::Override(language);
        Prefs::Initialize();
        Flags::LoadData();
        ++Flags::First();
        Prefs::ForceWrite();
        engine::Input::Current().SetScreen({540, 960}, 96);
        RegisterMain(world->scenes);
        world->scenes.LoadScene(MainScene::kName);
        for (int i = 0; i < 120 && !Ready(); ++i) world.Frames(1);
        Settle();
        panel = UI_Option::instance();
    }
    ~OptionScene() { UI_StageSelect::openOption = nullptr; }

    bool Ready() {
        Initializer* init = engine::FindObjectOfType<Initializer>(true);
        return init && init->done;
    }

    // The object at "panel/a/b" (each part below the one before, at any depth), or nullptr.
    engine::GameObject* Control(const std::string& path) {
        engine::GameObject* at = nullptr;
        size_t start = 0;
        for (;;) {
            const size_t slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            at = at ? FindBelow(*at, part) : world->objects.Find(part);
            if (!at || slash == std::string::npos) return at;
            start = slash + 1;
        }
    }
    // A press and a release on the control's centre through the real input path, then `after`
    // frames (a UI_Button acts 0.2 s after the tap).
    void Tap(const std::string& path, int after = 20) {
        engine::GameObject* control = Control(path);
        if (!control) throw std::runtime_error("no control " + path);
        auto& input = engine::Input::Current();
        input.SetMousePosition(engine::RectOf(*control).WorldRect().center());
        input.SetMouseButton(0, true);
        world.Frames(1);
        input.SetMouseButton(0, false);
        world.Frames(1 + after);
    }
    // Long enough for a panel's fade and the blocker's release after it.
    void Settle() { world.Seconds(0.5); }

    // The row of a setting, or nullptr.
    UI_OptionInstance* Row(const std::string& settingID) {
        engine::GameObject* o = Control("UI_Option/" + settingID);
        return o ? o->GetComponent<UI_OptionInstance>() : nullptr;
    }
    std::string Value(const std::string& settingID) {
        UI_OptionInstance* row = Row(settingID);
        return row && row->valueText ? row->valueText->text() : "<no row>";
    }
    std::string Title(const std::string& settingID) {
        UI_OptionInstance* row = Row(settingID);
        return row && row->titleText ? row->titleText->text() : "<no row>";
    }

    testing_support::TestWorld world;
    UI_Option* panel = nullptr;

private:
    // The screen goes under the blocker and the fader, as the other panels do.
    static void AddOptionScreen() {
        engine::GameObject* canvas = MainScene::Canvas();
        if (!canvas || FindBelow(*canvas, "UI_Option")) return;
        UI_Option* option = UI_Option::Build(canvas);
        if (engine::GameObject* blocker = FindBelow(*canvas, "Blocker_All"))
            option->transform().SetSiblingIndex(blocker->transform().GetSiblingIndex());
    }

    static engine::GameObject* FindBelow(engine::GameObject& from, const std::string& name) {
        for (engine::Transform* child : from.transform().children()) {
            if (child->gameObject().name == name) return &child->gameObject();
            if (engine::GameObject* deeper = FindBelow(child->gameObject(), name)) return deeper;
        }
        return nullptr;
    }
};
