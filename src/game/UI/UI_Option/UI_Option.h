#pragma once
// The options screen: one row per setting (UI_Option_Core), stepped with the rows' arrows and
// applied at once with one button; closing without applying drops the rows' changes. It opens
// over the stage select and shows and hides without the window sounds.
//
// Controls (below the panel root "UI_Option"): "<setting id>/prev" and "<setting id>/next" on
// every row, "apply" (ApplyAndExit) and "exit" (Exit) send to ButtonIsPressed; "share" opens the
// social network's intent for a new post about the game.
#include <string>

#include "engine/core/Object.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"

namespace engine {
class GameObject;
}
class UI_Option_Core;

class UI_Option : public UI_Togglable {
public:
    // The scene's options screen; nullptr (with the error "UI_Option not found.") without one.
    static UI_Option* instance();
    // Makes the panel under the main canvas: the root "UI_Option" with its Togglable, the rows'
    // core and the share publisher (Tweet), laid out for portrait and landscape.
    static UI_Option* Build(engine::GameObject* canvas);

    engine::Ref<UI_Option_Core> core;

    // Withdraws the panel's "Default" hide vote (no sound) and rebuilds the rows from the
    // stored choices.
    void Enter();
    // core.Apply(), then Exit().
    void ApplyAndExit();
    // Puts the "Default" hide vote back (no sound); the rows' changes are dropped.
    void Exit();
    // "apply" and "exit"; other ids do nothing.
    void ButtonIsPressed(const std::string& id);
};
