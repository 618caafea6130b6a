#pragma once
// A panel's candy button that sends its id: an object named `id` (the control the headless
// player taps as "<panel>/<id>") holding a UI_Button with an optional icon and the
// string-library caption `captionID` (following language changes); a tap runs `onClick`.
#include <functional>
#include <string>

#include "game/UI/Common/UIBuild.h"

namespace engine {
class GameObject;
}
class UI_Button;

// `height` > 0 also fixes the button's height for a column (its width always flexes).
UI_Button* PanelButton(engine::GameObject* parent, const std::string& id, const std::string& captionID,
                       const UIBuild::ButtonLook& look, const char* icon, std::function<void()> onClick,
                       float height = -1);
