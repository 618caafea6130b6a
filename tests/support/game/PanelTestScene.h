#pragma once
// A canvas for the game's panels as the main scene has them: the asset library (art, texts and
// settings from assets/ and the build), a 540 x 960 screen, the panel registry, the blocker in
// front, and the sound effects the panels play. Build the panels, then Ready():
//
//     PanelScene scene;
//     UI_Result* result = UI_Result::Build(scene.canvas);
//     scene.Ready();
//     scene.Tap("UI_Result/exit");
#include <functional>
#include <memory>
#include <string>

#include "support/TestWorld.h"
#include "support/game/UiTestScene.h"

namespace engine {
class GameObject;
}

namespace panel_test {

using ui_test::kStep;
// Seconds after a panel opens, or a button that opens one is tapped, until everything has
// settled: the button's 0.2 s delay, the one-frame delay, the fade, the blocker's 0.2 s after it.
constexpr double kSettle = 0.7;

// The object named `name` anywhere below `parent`, or nullptr.
engine::GameObject* FindBelow(engine::GameObject* parent, const std::string& name);

class PanelScene {
public:
    testing_support::TestWorld world;
    engine::GameObject* canvas = nullptr;
    std::unique_ptr<ui_test::SoundProbe> sounds;

    PanelScene();
    ~PanelScene();

    // The scene of a fresh World (after world.Restart()).
    void Open();
    // The blocker goes in front of the panels; then every panel is registered (hidden).
    void Ready();

    // "<panel>/<id>[/<id>...]": the panel below the canvas, then each name somewhere below.
    engine::GameObject* Control(const std::string& path);

    // Press and release at the control's centre, one frame apart, through the pointer.
    void Tap(const std::string& path);

    void Wait(double seconds);
    // Frames until `done` holds (false after `limit` seconds).
    bool WaitFor(const std::function<bool()>& done, double limit = 5);
};

}  // namespace panel_test
