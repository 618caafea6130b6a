#pragma once
// Photographs of the cooking scene for the album and story pictures: the game's own world
// (MainWorld, exactly as the game builds it) in a fresh World, set up by a short script (a stage
// started, foods posed, the pan moved, the dish brought), drawn by the game's renderer offscreen
// and read back into a painting canvas for the art tools to draw over.
//
// Pictures are drawn at twice their size with the game's anti-aliasing and halved, so their
// edges are smooth. Deterministic: fixed seeds, fixed frame lengths, no clock.
//
//     Set set;                                 // a World with the scene
//     set.StartStage({"Egg"});                 // fire lit, the egg lying on the pan
//     Food* egg = set.Pose(0, {0.4f, 1.6f, 0}, {0, 0, 70});
//     ui_art::Canvas picture = set.Photo();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Canvas.h"
#include "game/Scripts/Scene/MainWorld.h"

namespace engine {
class World;
}
class Food;
class Stage;

namespace album_art {

// The picture size every set photographs at (pixels).
inline constexpr int kPictureWidth = 640;
inline constexpr int kPictureHeight = 480;

// The offscreen context, made once for the whole run (SDL's offscreen driver on Mesa where no
// window system is). False, with the reason, when none can be had.
bool OpenStudio(std::string& error);

class Set {
public:
    Set();
    ~Set();
    Set(const Set&) = delete;

    MainWorld::Handles scene;
    engine::World& world() { return *worldPtr; }

    // Runs frames of 1/60 s.
    void Frames(int count);
    void Seconds(double seconds) { Frames(int(seconds * 60 + 0.5)); }

    // Starts an attempt with these food kinds (a stage made here) and runs until they have
    // landed and settled on the pan, the fire burning and the oil shimmering.
    void StartStage(const std::vector<std::string>& kinds);
    // The attempt's foods in spawn order.
    std::vector<Food*> Foods() const;
    // Freezes food `index` (its simulation and its sizzle stop) at `position`, turned further by
    // `eulerDegrees` (about the world's x, y, z).
    Food* Pose(size_t index, glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0));
    // The same, turned so that its top face looks back at the camera tipped `tiltDegrees` away
    // (0: full face, 90: edge on, 180: its bottom face), the tip toward `rollDegrees` on the
    // picture (0: the top edge leans away, 90: the right edge).
    Food* PoseFacing(size_t index, glm::vec3 position, float tiltDegrees, float rollDegrees = 0);
    // Sets the doneness of food `index` point by point: `doneness(p)` for each mesh point p in
    // the food's own frame (0 raw, 0.5 cooked, 1 burned).
    void Cook(size_t index, const std::function<float(glm::vec3)>& doneness);
    // Moves the pan (the foods lying on it do not follow).
    void MovePan(glm::vec3 position);
    // Slides the dish in and stops it `fraction` of the way (1: where it stands).
    void BringDish(float fraction = 1);

    // Aims the camera: the view's centre moves to `centre` (world) and the field of view is
    // `fieldOfView` degrees (the game's landscape view is 8).
    void Aim(glm::vec3 centre, float fieldOfView);
    // Tilts the camera down by `degrees` (the game's view looks down at 53).
    void Tilt(float degrees);
    // The sky's picture is drawn this much smaller or larger (its clouds with it).
    float skyScale = 1;

    // Where a world point lands in the picture (pixels, y down from the top-left).
    glm::vec2 ToPicture(glm::vec3 world) const;
    // The picture's size in world units at the depth of `world` (pixels per unit there).
    float PixelsPerUnitAt(glm::vec3 world) const;

    // The scene as the game draws it.
    ui_art::Canvas Photo();
    // Everything but the backdrop and the sky, which are left transparent: for putting a
    // character between the garden and the table.
    ui_art::Canvas ForegroundPhoto();

private:
    ui_art::Canvas Shoot();
    void PlaceBackdrop();
    std::string folder;
    std::unique_ptr<engine::World> worldPtr;
    std::shared_ptr<Stage> stage;
    bool layersTrimmed = false;
};

}  // namespace album_art
