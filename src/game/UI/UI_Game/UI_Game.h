#pragma once
// The in-game display: the exit button, the slow-motion switch, and the pulsing overlay while
// slow motion is in effect. The play controller opens and closes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/GeneralAsset/UI_Togglable.h"

namespace engine {
class GameObject;
class Image;
struct Sprite;
}  // namespace engine
class UI_Button;

class UI_Game : public UI_Togglable {
public:
    static UI_Game* instance();
    // Makes the panel under the main canvas.
    static UI_Game* Build(engine::GameObject* canvas);

    engine::Ref<engine::Image> img_toggle;
    // [0] while slow mode is enabled, [1] while it is not.
    std::vector<std::shared_ptr<engine::Sprite>> sprite_toggle;
    engine::Ref<engine::Image> img_slowEffect;
    engine::Ref<UI_Button> btn_exit;
    engine::Ref<UI_Button> btn_slow;

    void Enter();
    void Exit();
    void ShowExitButton(bool b);
    void ButtonIsPressed(const std::string& id);
    void RefreshToggle();
    void EnterSlowEffect();
    void ExitSlowEffect();
};
