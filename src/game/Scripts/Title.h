#pragma once
// Tap to start: a title model with a blinking caption that waits for a tap anywhere. The first
// tap ever is remembered (local/Title/firstTime). The back button is hidden while it waits.
// The game opens the stage select directly; a scene may put this in front of it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Event.h"
#include "game/GeneralAsset/Save/Prefs.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine
class sButton;

class Title : public engine::Component {
public:
    engine::Ref<sButton> backBtn;
    engine::Ref<engine::GameObject> model;
    // The caption that blinks while waiting.
    engine::Ref<engine::TextMesh> text;
    // The player has tapped the title once (ever).
    bool firstTime = false;
    Prefs prefs = Prefs::local().Child("Title");
    // Runs after the tap.
    engine::Event<> onStart;

    // Hides the back button and waits for a tap (again, from the start).
    void Enter();
    // Nothing to do.
    void Exit() {}
    // Waiting for the tap.
    bool IsWaiting() const { return IsRunning("Go"); }

private:
    engine::Routine Go();
    void DisplayText(bool shown);
};
