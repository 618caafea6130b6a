#pragma once
// The main scene with the options screen on its canvas (below the blocker and the fader) and the
// stage select's "option" button opening it, as the game has them:
//     OptionScene s;                 // launched, set-up done, the stage select open
//     s.Tap("UI_StageSelect/option");
//     s.Tap("UI_Option/fps/next");
// OptionScene::Launch is also the start of a headless play run (PlayRunner::Options::launch).
#include <string>

#include "support/TestWorld.h"

class UI_Option;
class UI_OptionInstance;
namespace engine {
class GameObject;
class SceneManager;
class World;
}  // namespace engine

class OptionScene {
public:
    // Registers "Main" with the options screen in it.
    static void RegisterMain(engine::SceneManager& scenes);

    // The game from its start-up scenes (for play runs).
    static void LaunchGame(engine::World& world);

    // `language`: what the device reports. A returning player's launch (the flag First stored),
    // so the stage select opens rather than the first launch's tutorial.
    explicit OptionScene(const std::string& language = "en");
    ~OptionScene();

    bool Ready();

    // The object at "panel/a/b" (each part below the one before, at any depth), or nullptr.
    engine::GameObject* Control(const std::string& path);
    // A press and a release on the control's centre through the real input path, then `after`
    // frames (a UI_Button acts 0.2 s after the tap).
    void Tap(const std::string& path, int after = 20);
    // Long enough for a panel's fade and the blocker's release after it.
    void Settle();

    // The row of a setting, or nullptr.
    UI_OptionInstance* Row(const std::string& settingID);
    std::string Value(const std::string& settingID);
    std::string Title(const std::string& settingID);

    testing_support::TestWorld world;
    UI_Option* panel = nullptr;
};
