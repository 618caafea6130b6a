/*
 * Sets up a bare canvas with the game library and a sound probe, on which a test builds the panels
 * it needs. Use comes in three steps: opening the scene, building panels, then Ready, which adds
 * the blocker and initializes the registry. Tapping and waiting afterwards advance the World in
 * steps of kStep.
 */
#include "support/game/PanelTestScene.h"

#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/Lib/Lib.h"
#include "support/game/SceneBuilder.h"

namespace panel_test {

engine::GameObject* FindBelow(engine::GameObject* parent, const std::string& name) {
    return test_scene::FindBelow(*parent, name);
}

PanelScene::PanelScene() { Open(); }
PanelScene::~PanelScene() { Lib::SetInstance(nullptr); }

// After a Restart this must run again, since `canvas` still points into the World that ended.
void PanelScene::Open() {
    test_scene::InstallGameLibrary();
    sounds = std::make_unique<ui_test::SoundProbe>(std::vector<std::string>{
        "point", "star", "applause", "OpenWindow", "CloseWindow", "Button", "Disabled"});
    canvas = ui_test::MakeCanvas({540, 960});
    canvas->GetComponent<engine::Canvas>()->referenceResolution = {540, 960};
}

void PanelScene::Ready() {
    ui_test::MakeBlocker(canvas);
    canvas->GetComponent<TogglableManager>()->Initialize();
    world.Frames(1, kStep);
}

engine::GameObject* PanelScene::Control(const std::string& path) {
    std::stringstream parts(path);
    std::string name;
    engine::GameObject* at = canvas;
    bool first = true;
    while (std::getline(parts, name, '/')) {
        engine::GameObject* next = nullptr;
        // The first name must be a direct child of the canvas, so an inner object with a panel's
        // name is not mistaken for it. An empty path gives the canvas itself.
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

void PanelScene::Tap(const std::string& path) {
    engine::GameObject* control = Control(path);
    // A failed ASSERT leaves this function only; the calling test carries on unless it checks for
    // the failure.
    ASSERT_NE(control, nullptr) << path;
    test_scene::Tap(world, *control, 1, kStep);
}

void PanelScene::Wait(double seconds) { world.Seconds(seconds, kStep); }

bool PanelScene::WaitFor(const std::function<bool()>& done, double limit) {
    // Measured in unscaled time, so the limit still runs out while the game's time is paused.
    double end = world->time.unscaledTime + limit;
    while (!done()) {
        // Looked at after `done`, so a condition met by the very last frame still counts.
        if (world->time.unscaledTime > end) return false;
        world.Frames(1, kStep);
    }
    return true;
}

}  // namespace panel_test
