/*
 * Supplies the building blocks from which the test scenes are put together: library, canvas,
 * overlays, cooking scene, main scene and simulated taps. The makers of canvas, blocker and fader
 * also enter their components in the current SceneServices, where game code finds them, so they
 * act on whichever World is current. The main scene is loaded by name and must have been
 * registered before. Lookup by name and tapping work on any object tree built this way.
 */
#include "support/game/SceneBuilder.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/GeneralAsset/Panels/UI_Fader.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Scene/GeneralHosts.h"
#include "game/Scripts/Scene/Initializer.h"
#include "game/Services/Instance.h"
#include "game/Services/SceneServices.h"
#include "game/Tools/Sandbox/SandboxPlay.h"
#include "support/TestWorld.h"

namespace test_scene {

void SetScreen(glm::vec2 size) { engine::Input::Current().SetScreen(size, 96); }

std::shared_ptr<Lib> InstallGameLibrary() {
    auto lib = Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR});
    Lib::SetInstance(lib);
    return lib;
}

std::shared_ptr<Lib> GameLibraryWithoutStages() {
    std::ifstream in(TOSSPAN_ASSET_DIR "/lib.json");
    nlohmann::json manifest = nlohmann::json::parse(in);
    // The key stays, with an empty list, so the manifest keeps its shape.
    manifest["stage"] = nlohmann::json::array();
    std::string error;
    // Built from text rather than from a file in the asset folder, so that folder is passed as a
    // root next to the build's.
    auto lib = Lib::FromJson(manifest.dump(), {TOSSPAN_ASSET_DIR, TOSSPAN_BUILD_ASSET_DIR}, error);
    if (!lib) throw std::runtime_error("lib.json: " + error);
    return lib;
}

engine::GameObject* MakeCanvas() {
    engine::GameObject* root = engine::CreateUIObject("Canvas");
    root->AddComponent<engine::Canvas>();
    SceneServices& services = SceneServices::Current();
    services.togglableManager = root->AddComponent<TogglableManager>();
    // The general hosts (the job queue the panels pause, the routine host ...) with the first
    // canvas, unless a cooking scene built before has made them.
    if (!services.modalThread) GeneralHosts::Build();
    return root;
}

engine::GameObject* FullScreen(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = engine::CreateUIObject(name, parent);
    engine::RectOf(*o).StretchToParent();
    o->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    return o;
}

UI_Blocker* MakeBlocker(engine::GameObject* canvas) {
    // Call this once the panels exist: the blocker belongs in front of them, and sibling order
    // decides that.
    UI_Blocker* blocker = FullScreen("Blocker_All", canvas)->AddComponent<UI_Blocker>();
    SceneServices::Current().blocker = blocker;
    return blocker;
}

UI_Fader* MakeFader(engine::GameObject* canvas) {
    UI_Fader* fader = FullScreen("Fader", canvas)->AddComponent<UI_Fader>();
    SceneServices::Current().fader = fader;
    return fader;
}

MainWorld::Handles BuildCookingScene() {
    MainWorld::Options options;
    options.assetFolder = TOSSPAN_ASSET_DIR;
    options.zoom = false;
    return MainWorld::Build(options);
}

MainScene::Options MainSceneOptions(bool sandbox) {
    MainScene::Options options;
    options.assetFolder = TOSSPAN_ASSET_DIR;
    // Left unset otherwise, so the scene goes on to its normal play.
    if (sandbox) options.sandbox = [](const MainWorld::Handles& scene) { SandboxPlay::Build(scene); };
    return options;
}

void LoadMainScene(testing_support::TestWorld& world) {
    world->scenes.LoadScene(MainScene::kName);
    // 120 frames of 1/60 s are two seconds. Reaching the limit raises no error, so a caller that
    // depends on the set-up should ask MainSceneReady.
    for (int i = 0; i < 120 && !MainSceneReady(); ++i) world.Frames(1);
}

bool MainSceneReady() {
    // Null while no initializer is entered, so the answer is false, not a failure, before the
    // scene is built.
    Initializer* init = OptionalInstance(&SceneServices::initializer);
    return init && init->done;
}

engine::GameObject* FindBelow(engine::GameObject& from, const std::string& name) {
    for (engine::Transform* child : from.transform().children()) {
        if (child->gameObject().name == name) return &child->gameObject();
        // A child's whole subtree is searched before its next sibling. With children A and X,
        // where A also holds an X, the one inside A is returned. `from` itself is not compared.
        if (engine::GameObject* deeper = FindBelow(child->gameObject(), name)) return deeper;
    }
    return nullptr;
}

void Tap(testing_support::TestWorld& world, engine::GameObject& control, int framesAfter, double dt) {
    auto& input = engine::Input::Current();
    // The centre is taken once, before the press; a control that moves during the press frame is
    // released at its old place.
    input.SetMousePosition(engine::RectOf(control).WorldRect().center());
    input.SetMouseButton(0, true);
    world.Frames(1, dt);
    input.SetMouseButton(0, false);
    // The first of these frames handles the release, so `framesAfter` must be at least 1 for the
    // tap to be completed here.
    world.Frames(framesAfter, dt);
}

}  // namespace test_scene
