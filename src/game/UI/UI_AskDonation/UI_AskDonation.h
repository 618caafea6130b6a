#pragma once
// A panel asking for a donation, which the player can dismiss for good (the flag HideDonation).
// Nothing in the game opens it; starting a stage closes it.
#include "game/GeneralAsset/UI_Togglable.h"

namespace engine {
class GameObject;
}

class UI_AskDonation : public UI_Togglable {
public:
    static UI_AskDonation* instance();
    static UI_AskDonation* Build(engine::GameObject* canvas);

    // Shown unless HideDonation is set.
    void Enter();
    void Exit();
    // Sets HideDonation and hides: never shown again.
    void UserExit();
};
