#pragma once
// A panel asking for a donation: "donate" opens the donation page (a setting, docs/links.md),
// "later" closes it for now, and "exit" closes it for good (the flag HideDonation, saved with
// the other flags). Nothing in the game opens it; starting a stage closes it.
#include <string>

#include "game/GeneralAsset/Panels/UI_Togglable.h"

namespace engine {
class GameObject;
}

class UI_AskDonation : public UI_Togglable {
public:
    static UI_AskDonation* instance();
    // Makes the panel under the main canvas: the root "UI_AskDonation" with its controls
    // "donate", "later" and "exit".
    static UI_AskDonation* Build(engine::GameObject* canvas);

    // Shown unless HideDonation is set.
    void Enter();
    void Exit();
    // Sets HideDonation and hides: never shown again.
    void UserExit();
    // "donate": the donation page; "later": Exit; "exit": UserExit; anything else: nothing.
    void ButtonIsPressed(const std::string& id);
};
