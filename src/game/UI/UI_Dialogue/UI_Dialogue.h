#pragma once
// The dialogue panel: a message box at the bottom of the screen (with a large picture above it
// when the profile has one) that types messages and waits for a tap on each page. The whole
// screen is its tap area ("UI_Dialogue/click"). A run shows the panel for its whole length and
// hides it at the end; callers wait on the handle Enter returns:
//
//     co_await UI_Dialogue::instance()->Enter({SL::Get(SL::ID::SlowModeOn)});
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"
#include "game/UI/UI_Dialogue/MessageProfile.h"
#include "game/UI/UI_Dialogue/UI_MessageSystem.h"

namespace engine {
class GameObject;
}

class UI_Dialogue : public UI_Togglable {
public:
    engine::Ref<UI_MessageSystem> messageSystem;
    // A dialogue run is in progress.
    bool isProcessing = false;
    MessageProfile profile;

    // The scene's dialogue panel (not the note), or nullptr with "UI_Dialogue not found.".
    static UI_Dialogue* instance();
    // The panel "UI_Dialogue" under the main canvas, laid out for portrait and landscape.
    static UI_Dialogue* Build(engine::GameObject* canvas);

    // Shows the panel and runs the messages (middle centre, skippable); the handle ends when
    // the last page has faded.
    engine::RoutineHandle Enter(std::vector<std::string> messages);
    // The same, but taps never shorten the typing.
    engine::RoutineHandle EnterNoSkip(std::vector<std::string> messages);
    engine::RoutineHandle Enter(MessageProfile profile);
    // A tap on the box (the tap area's click).
    void Click();
    // isProcessing false and the panel hidden (a run under way goes on).
    void Exit();

protected:
    // The panel's whole tree under a root named `name`; a note's box sits in the middle.
    template <class T>
    static T* BuildPanel(engine::GameObject* canvas, const char* name, bool centred);

private:
    static void Furnish(UI_Dialogue* panel, bool centred);
    engine::Routine CR_RunMessage(MessageProfile profile);
};

// A second dialogue panel of the same make, its box in the middle of the screen. The game's
// own flow does not use it.
class UI_Note : public UI_Dialogue {
public:
    // The scene's note, or nullptr with "UI_Note not found.".
    static UI_Note* instance();
    // The panel "UI_Note" under the main canvas.
    static UI_Note* Build(engine::GameObject* canvas);
};
