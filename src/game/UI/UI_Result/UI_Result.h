#pragma once
// The result screen: reveals a successful attempt's result row by row (cooked, burned and raw
// bars, centre and face-up checks, open-flame bonus), then the total and the stars. The play
// controller waits while isProcessing.
#include <string>

#include "game/GeneralAsset/UI_Togglable.h"
#include "game/Scripts/ResultData.h"

namespace engine {
class GameObject;
}

class UI_Result : public UI_Togglable {
public:
    static UI_Result* instance();
    // Makes the panel under the main canvas.
    static UI_Result* Build(engine::GameObject* canvas);

    ResultData resultData;
    // From Enter until the screen is closed.
    bool isProcessing = false;

    void Enter(const ResultData& data);
    void ButtonIsPressed(const std::string& id);
    void Exit();
};
