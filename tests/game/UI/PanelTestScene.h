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
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/UiTestScene.h"
#include "game/Lib/Lib.h"
#include "support/TestWorld.h"

namespace panel_test {

using ui_test::kStep;
// Seconds after a panel opens, or a button that opens one is tapped, until everything has
// settled: the button's 0.2 s delay, the one-frame delay, the fade, the blocker's 0.2 s after it.
constexpr double kSettle = 0.7;

inline engine::GameObject* FindBelow(engine::GameObject* parent, const std::string& name) {
    for (engine::Transform* child : parent->transform().children()) {
        if (child->gameObject().name == name) return &child->gameObject();
        if (engine::GameObject* found = FindBelow(&child->gameObject(), name)) return found;
    }
    return nullptr;
}

class PanelScene {
public:
    testing_support::TestWorld world;
    engine::GameObject* canvas = nullptr;
    std::unique_ptr<ui_test::SoundProbe> sounds;

    PanelScene() { Open(); }
    ~PanelScene() { Lib::SetInstance(nullptr); }

    // The scene of a fresh World (after world.Restart()).
    void Open() {
        Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
        sounds = std::make_unique<ui_test::SoundProbe>(std::vector<std::string>{
            "point", "star", "applause", "OpenWindow", "CloseWindow", "Button", "Disabled"});
        canvas = ui_test::MakeCanvas({540, 960});
        canvas->GetComponent<engine::Canvas>()->referenceResolution = {540, 960};
    }
    // The blocker goes in front of the panels; then every panel is registered (hidden).
    void Ready() {
        ui_test::MakeBlocker(canvas);
        canvas->GetComponent<TogglableManager>()->Initialize();
        world.Frames(1, kStep);
    }

    // "<panel>/<id>[/<id>...]": the panel below the canvas, then each name somewhere below.
    engine::GameObject* Control(const std::string& path) {
        std::stringstream parts(path);
        std::string name;
        engine::GameObject* at = canvas;
        bool first = true;
        while (std::getline(parts, name, '/')) {
            engine::GameObject* next = nullptr;
            if (first) {
                for (engine::Transform* child : at->transform().children())
                    if (child->gameObject().name == name) next = &child->gameObject();
            } else {
                next = FindBelow(at, name);
            }
            first = false;
            if (!next) return nullptr;
            at = next;
        }
        return at;
    }

    // Press and release at the control's centre, one frame apart, through the pointer.
    void Tap(const std::string& path) {
        engine::GameObject* control = Control(path);
        ASSERT_NE(control, nullptr) << path;
        auto& input = engine::Input::Current();
        input.SetMousePosition(engine::RectOf(*control).WorldRect().center());
        input.SetMouseButton(0, true);
        world.Frames(1, kStep);
        input.SetMouseButton(0, false);
        world.Frames(1, kStep);
    }

    void Wait(double seconds) { world.Seconds(seconds, kStep); }
    // Frames until `done` holds (false after `limit` seconds).
    bool WaitFor(const std::function<bool()>& done, double limit = 5) {
        double end = world->time.unscaledTime + limit;
        while (!done()) {
            if (world->time.unscaledTime > end) return false;
            world.Frames(1, kStep);
        }
        return true;
    }
};

}  // namespace panel_test
