#pragma once
// The main scene, "Main": the whole game in one scene, built once. The world (cameras, stove,
// pan and oil, dish, food library and spawner, seasonings, effects, ground, the play
// controller), the services (asset library, music, sound effects, the job queue, language,
// focus saving) and the canvas with every panel, each made by its own builder; then the
// set-up (Initializer) runs when the scene starts.
//
//     MainScene::Register(world.scenes, {});   // then load "Main" (or the start-up scenes)
#include <functional>
#include <string>

#include "game/Scripts/Scene/MainWorld.h"

namespace engine {
class GameObject;
class SceneManager;
}  // namespace engine

class MainScene {
public:
    struct Options {
        // Data assets (lib.json, foods, stages ...): empty means the installed or source assets.
        std::string assetFolder;
        // The window paces its frames; headless runs do not.
        bool pacing = false;
        // Shadows and the camera's zoom (the view the drag is read in).
        bool shadows = true;
        bool zoom = true;
        // Developers' free play on top, built over the world once the canvas is made
        // (SandboxPlay::Build: keys drop foods, reset and switch the fire); it takes over from
        // the stage select once the set-up is done, and the first launch's tutorial stays off.
        std::function<void(const MainWorld::Handles&)> sandbox;
    };

    static constexpr const char* kName = "Main";

    // Registers the builder of "Main".
    static void Register(engine::SceneManager& scenes, const Options& options);
    // Builds the scene into the active scene (inside an open construction).
    static void Build(const Options& options);
    // The main canvas (with the panel registry), made by Build.
    static engine::GameObject* Canvas();
    // The data assets in use: `options.assetFolder`, or the installed or source assets.
    static std::string AssetFolder(const Options& options);
};
