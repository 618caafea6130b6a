#pragma once
// The world part of the main scene, built in one pass: every object of the cooking scene comes
// from a named template that makes it already dressed with the game's art (docs/art.md). Build()
// registers the templates with the World and instantiates them in this order:
//   "Services"        the touch surface, input helper, sensitivity setting and drag reader
//   "ShaderManager", "Orientation", "ForceRenderRate" (only with `pacing`)
//   "Cam"             the camera holder (Cam, tilted 53 degrees) and the main camera 40 units
//                     back on it: low-resolution rendering (PlayerCamera "Main") with FXAA, a
//                     view that PlayAreaFit fits to the play area on any screen shape (with
//                     `zoom`: the stove, the pan wherever it can reach, the brought dish, clear
//                     of the in-game display)
//   "ZoomCamera"      a close-up of the dish for the zoom view (PlayerCamera "Zoom"), disabled
//   "Table", "Background"  the garden table under the stove and the backdrop that drifts
//   "FryingPan"       the pan with its Oil child
//   "Stove" (flames), "Dish" (its models and decoration parts), "Ground"
//   "FoodLibrary"     the food templates of the asset folder's lib.json, painted, prepared
//   "FoodController", "Seasonings", "Effect", "SizzleSound", "Game" (holding stove and dish)
//   "ShadowCamera"    (with `shadows`) on the pan, last: it gathers every shadow-receiving
//                     material made before it
//   "GeneralHosts"    (with `generalHosts`) the save lock, routine host, job queue, refresh
//                     round and volume glide (GeneralHosts.h); the main scene makes its own
// plus the run-time templates "Sizzle" and "steam" and the material "Cloak". The orientation
// tracker, the pacer and the hosts go into the World's SceneServices. The main camera is
// then shown (PlayerCamera::Show("Main")) and the pan input's click becomes the tap that ends
// a Wait early.
//
// Build() runs inside an open construction (a scene builder does), so the whole tree exists
// before any of it wakes. The look draws no random numbers from the World and leaves every
// simulation value alone: with the zoom off the scene plays exactly as it would undressed (the
// zoom changes the view the drag is read through).
#include <functional>
#include <string>

namespace engine {
class Camera;
}
class Background;
class Cam;
class Dish;
class FoodController;
class FoodLibrary;
class ForceRenderRate;
class FryingPan;
class FXAA;
class Game;
class Oil;
class Orientation;
class PlayAreaFit;
class PlayerCamera;
class ShaderManager;
class ShadowCamera;
class Stove;
class Zoom;

class MainWorld {
public:
    struct Options {
        std::string assetFolder = DefaultAssetFolder();  // holds lib.json and the food kinds
        bool zoom = true;      // PlayAreaFit frames the play area on any screen shape
        bool pacing = false;   // ForceRenderRate paces frames (windowed play only: it sleeps)
        bool shadows = true;   // the shadow camera and the foods' shadow blobs
        // The general library's hosts (GeneralHosts.h), last; off when the caller made them.
        bool generalHosts = true;
        // Run right after "Services" is made: a headless driver that replaces the drag reader's
        // result makes its object here, so that its routine runs after the reader's and before
        // anything else reads the drag (the pan, the backdrop).
        std::function<void()> afterServices;
    };
    // The parts callers drive (borrowed: the scene owns them). Null where an option left one out.
    struct Handles {
        engine::Camera* camera = nullptr;      // the main camera
        PlayerCamera* player = nullptr;
        FXAA* fxaa = nullptr;
        Cam* cam = nullptr;
        PlayAreaFit* fit = nullptr;            // frames the play area on any screen (with `zoom`)
        engine::Camera* zoomCamera = nullptr;  // disabled until the zoom view opens
        ShadowCamera* shadow = nullptr;
        Background* background = nullptr;
        FryingPan* pan = nullptr;
        Oil* oil = nullptr;
        Stove* stove = nullptr;
        Dish* dish = nullptr;
        FoodLibrary* library = nullptr;
        FoodController* spawner = nullptr;
        Game* game = nullptr;
        ShaderManager* shaders = nullptr;
        Orientation* orientation = nullptr;
        ForceRenderRate* pacer = nullptr;
    };

    // The layer of the shadow blobs: drawn by the shadow camera only.
    static constexpr const char* kShadowLayer = "Shadow";
    // The layer of everything a food lands on (pan, dish, ground).
    static constexpr const char* kPanLayer = "Pan";

    // Registers the templates (again: the last registration wins) and builds the scene into the
    // active scene.
    static Handles Build(const Options& options);
    static Handles Build() { return Build(Options{}); }
    // Registers the templates only, each building its object under the given parent.
    static void RegisterTemplates(const Options& options);

    // TOSSPAN_ASSET_DIR when set in the environment, else the folder of lib.json among the asset
    // folders (engine::DataAssetFolder: an installed game's own, else this checkout's).
    static std::string DefaultAssetFolder();
};
