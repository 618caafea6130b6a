#pragma once
// What the commands that draw the interface offscreen (gallery, panels, panel) share: a GL
// context of the picture's size, a World with the renderer and the interface installed, the
// game's library loaded from the asset folders, and a camera painting a plain backdrop behind
// the canvas. Built with Open; torn down (library, objects, World, context) when destroyed.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlContext.h"

namespace engine {
class GameObject;
}

class OffscreenStage {
public:
    // The stage, or nothing with the reason printed as "tosspan-sim COMMAND: ..." when there is
    // no offscreen context, no renderer or no library.
    static std::unique_ptr<OffscreenStage> Open(const char* command, int width, int height, glm::vec4 backdrop);
    ~OffscreenStage();

    engine::World& world() { return *world_; }
    engine::Camera& camera() { return *camera_; }
    bool landscape() const { return width_ > height_; }

    // A root canvas designed at `reference` canvas units, matching width (0) or height (1).
    engine::GameObject* MakeCanvas(glm::vec2 reference, float matchWidthOrHeight);
    // Steps the World through `seconds` of game time at 60 frames a second.
    void Seconds(double seconds);
    // Saves the screen as a PNG; false with the reason printed when it cannot.
    bool Shot(const std::string& path);

private:
    OffscreenStage() = default;

    std::string command_;
    int width_ = 0, height_ = 0;
    std::unique_ptr<engine::GlContext> context_;  // outlives the World that draws with it
    std::unique_ptr<engine::World> world_;
    engine::Camera* camera_ = nullptr;
};
