#pragma once
// The cooking sandbox: every object the simulation needs, laid out as the game's scene will be.
//   camera holder "Cam" tilted 53 degrees about x, the main camera 40 units back on it (a narrow
//     14-degree view); the pan at the origin (a flat bottom of radius 1 bending up into a rim that
//     reaches past the 1.49 toss radius) with its oil; the stove below it; the dish (waiting
//     inactive); the ground 2 units below the pan; the food library built from the asset
//     manifest's food list; the
//     spawner; the seasonings "Salt", "Pepper", "Sauce"; the effects; the frying sound; the drag
//     reader, touch surface and input helpers; the sensitivity setting and the play controller.
// Later scenes build on it. Build() runs inside an open construction (a scene builder does), so
// the whole tree exists before any of it wakes.
#include <string>

#include "engine/physics/RevolutionProfile.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine
class Dish;
class FoodController;
class FoodLibrary;
class FryingPan;
class Game;
class Oil;
class Stove;

class SandboxScene {
public:
    struct Handles {
        engine::Camera* camera = nullptr;
        FryingPan* pan = nullptr;
        Oil* oil = nullptr;
        Stove* stove = nullptr;
        Dish* dish = nullptr;
        FoodLibrary* library = nullptr;
        FoodController* spawner = nullptr;
        Game* game = nullptr;
    };

    // The pan's and the dish's surface curves (local units; the pan's inside is its front).
    static engine::RevolutionProfile PanProfile();
    static engine::RevolutionProfile DishProfile();

    // Builds the scene into the active scene. Food kinds come from the "food" list of
    // `assetFolder`/lib.json.
    static Handles Build(const std::string& assetFolder);
    // Registers Build as the scene "Sandbox" with the World's scene manager.
    static void Register(const std::string& assetFolder);
    // The default asset folder: TOSSPAN_ASSET_DIR when set in the environment, else the source
    // tree's assets/.
    static std::string DefaultAssetFolder();
};
