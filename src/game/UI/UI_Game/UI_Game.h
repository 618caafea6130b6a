#pragma once
// The in-game display: the exit button, the slow-motion switch, and the pulsing overlay while
// slow motion is in effect. The play controller opens and closes it.
//
// Controls (below the panel root "UI_Game"): "exit" leaves the stage for the stage select at the
// same page; "slow" switches slow motion once it is unlocked, and before that asks the player
// (promptSlowMode: the rewarded-video offer).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"

namespace engine {
class GameObject;
class Image;
struct Sprite;
}  // namespace engine
class Game;
class UI_Button;

class UI_Game : public UI_Togglable {
public:
    static UI_Game* instance();
    // Makes the panel under the main canvas: the root "UI_Game" with its Togglable, the two
    // buttons in the top corners and the slow-motion overlay over the whole screen. `game` is
    // the play controller whose slow motion the switch shows.
    static UI_Game* Build(engine::GameObject* canvas, Game* game);

    // The offer that unlocks slow motion, run as a free-standing routine when "slow" is pressed
    // while it is locked: the choices panel asks whether to watch a video; a video watched to its
    // end unlocks slow motion and switches it on. The pan neither moves nor burns meanwhile.
    static engine::Routine PromptSlowMode();

    engine::Ref<engine::Image> img_toggle;
    // [0] while slow mode is enabled, [1] while it is not.
    std::vector<std::shared_ptr<engine::Sprite>> sprite_toggle;
    engine::Ref<engine::Image> img_slowEffect;
    engine::Ref<UI_Button> btn_exit;
    engine::Ref<UI_Button> btn_slow;
    engine::Ref<Game> game;
    // Connected by whoever teaches the player (the tutorial's scripts, Tutorial::Build): while
    // `isCoaching` answers true the exit button stays hidden; `onExit` runs first when the player
    // leaves by it. Empty: no coaching.
    std::function<bool()> isCoaching;
    std::function<void()> onExit;

    // Shows the panel with the switch as it is, no overlay, and the exit button once the
    // player has been through the first launch (the flag First).
    void Enter();
    void Exit();
    void ShowExitButton(bool b);
    // "exit": leaves play for the stage select at its page; "slow": the switch (or the offer
    // while slow motion is locked). Other ids do nothing.
    void ButtonIsPressed(const std::string& id);
    // The switch's picture: sprite_toggle[0] while slow mode is enabled, else [1].
    void RefreshToggle();
    // (Re)starts the overlay's pulse: white, alpha 0.3 to 0.5 eight times a second of game time.
    void EnterSlowEffect();
    // Stops the pulse and hides the overlay.
    void ExitSlowEffect();

private:
    engine::Routine CR_EnterSlowEffect();
};
