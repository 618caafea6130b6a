#pragma once
// The tutorial's scripts. "First" runs on the very first launch: it hides the stage select,
// shows the album "First", starts the stage "egg" and coaches the player through it with the
// albums "Move" (after a second), "Flip" (at the first counted flip) and "Dish" (once a food has
// all its flips). "Bake" shows its one album; nothing in the game starts it. While an album of
// a script is open, and while a script holds the food still before one, the pan may neither move
// nor burn food (the votes "Tutorial", forbid at 20).
//
//     Tutorial::Enter("First");
//
// The host is a service of the scene, made by its builder (Build). Scripts are its routines, and
// starting one stops any other.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class UI_Blocker;
class UI_Game;

class Tutorial : public engine::Component {
public:
    // The vote the scripts cast on the pan, and its authority.
    static constexpr const char* kVote = "Tutorial";
    static constexpr int kAuthority = 20;

    // Makes the host, the object "Tutorial", holding `blocker` (the input blocker over every
    // panel, "Blocker_All"), and connects the in-game display to the scripts: its exit button
    // waits for "First" to end, and leaving by it ends every script (End).
    static Tutorial* Build(UI_Game* display, UI_Blocker* blocker);
    // The host; the scene must have one.
    static Tutorial* instance();
    // The host's input blocker; may be null.
    static UI_Blocker* blocker();

    // Stops every running script and starts the script `id` ("First" or "Bake"); an unknown id
    // is logged and starts nothing (an empty handle).
    static engine::RoutineHandle Enter(const std::string& id);
    // The first launch's script "First" is running (the in-game exit button waits for its end).
    static bool IsTeaching();
    // Ends every running script cleanly: the pan votes withdrawn, an open album closed. Leaving
    // the stage calls it, so no album of the script opens later over another screen.
    static void End();

private:
    engine::Routine First();
    // The script "First" is over: the in-game display shows its exit button.
    static void Taught();
    engine::Routine Bake();
    // Opens the album `id` and waits until it has closed.
    engine::Routine ShowAlbum(std::string id);
    // The votes "Tutorial": forbid moving and burning / withdraw both.
    static void Forbid();
    static void Release();
    // Stops the first food of the spawner's current foods where it is.
    static void HoldFirstFood();
    engine::Ref<UI_Blocker> inputBlocker;
};
