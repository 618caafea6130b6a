#pragma once
// The window's buttons over the cooking sandbox, along the bottom edge: reset the attempt, call
// the dish, and the slow-motion switch (its icon shows the state, its label comes from the
// string library). They are the game's UI_Buttons, with their bounce and sounds; a press on one
// never reaches the pan (CanvasTouchDetector keeps presses the interface takes out of the drag).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SandboxPlay;
class UI_Button;
namespace engine {
class Image;
class GameObject;
}  // namespace engine

class SandboxHud : public engine::Component {
public:
    // The sandbox the buttons drive (borrowed; it lives in the same scene).
    engine::Ref<SandboxPlay> play;

    // Makes the canvas and its buttons under a new root object; returns the hud.
    static SandboxHud* Build(SandboxPlay* play);

    UI_Button* resetButton() const { return reset.get(); }
    UI_Button* dishButton() const { return dish.get(); }
    UI_Button* slowButton() const { return slow.get(); }

    void Update() override;

private:
    engine::Ref<UI_Button> reset, dish, slow;
    engine::Ref<engine::Image> slowIcon;
    bool shownSlow = false;
};
