#pragma once
// The one way the game's tests make a World with the game's scene parts: the asset library, the
// screen, a canvas with the panel registry, the blocker and the fader, the cooking scene
// (MainWorld) or the whole main scene (MainScene) with its set-up run, and the pointer on a
// control. The test scenes (PanelScene, OptionScene, SimSandbox, MainSceneWorld, TalkScene, the
// panel scene of panel_test) are made of these:
//     test_scene::SetScreen({540, 960});
//     world->objects.BeginConstruction();
//     MainWorld::Handles scene = test_scene::BuildCookingScene();
//     engine::GameObject* canvas = test_scene::MakeCanvas();
//     world->objects.EndConstruction();
//     test_scene::Tap(world, *test_scene::FindBelow(*canvas, "start"));
// The assets are the repository's (TOSSPAN_ASSET_DIR) and the build's generated ones
// (TOSSPAN_BUILD_ASSET_DIR).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "game/Scripts/Scene/MainScene.h"
#include "game/Scripts/Scene/MainWorld.h"

class Lib;
class UI_Blocker;
class UI_Fader;
namespace engine {
class GameObject;
}  // namespace engine
namespace testing_support {
class TestWorld;
}

namespace test_scene {

// The screen the input and the canvases see, at 96 dpi.
void SetScreen(glm::vec2 size);

// The game's asset library (lib.json, its art from the build), installed as Lib's instance.
std::shared_ptr<Lib> InstallGameLibrary();
// The same library without the game's stages (a test adds its own), not installed.
std::shared_ptr<Lib> GameLibraryWithoutStages();

// A screen-space canvas with the panel registry (TogglableManager).
engine::GameObject* MakeCanvas();
// A full-screen child of `parent` with a clear image.
engine::GameObject* FullScreen(const std::string& name, engine::GameObject* parent);
UI_Blocker* MakeBlocker(engine::GameObject* canvas);
UI_Fader* MakeFader(engine::GameObject* canvas);

// The cooking scene as the scenario runner builds it (the repository's assets, zoom off), inside
// the caller's construction (World::objects.BeginConstruction ... EndConstruction).
MainWorld::Handles BuildCookingScene();

// The main scene's options: the repository's assets.
MainScene::Options MainSceneOptions(bool sandbox = false);
// Loads the registered main scene (MainScene::Register, or a test's own) and runs frames (at most 120) until its set-up is done.
void LoadMainScene(testing_support::TestWorld& world);
// The main scene's set-up (Initializer) has run to its end.
bool MainSceneReady();

// The object named `name` anywhere below `from` (depth first), or nullptr.
engine::GameObject* FindBelow(engine::GameObject& from, const std::string& name);
// A press and a release at the control's centre through the real input path, one frame of `dt`
// apart, then `framesAfter` more frames.
void Tap(testing_support::TestWorld& world, engine::GameObject& control, int framesAfter = 1,
         double dt = 1.0 / 60.0);

}  // namespace test_scene
