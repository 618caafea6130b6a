#pragma once
// The stage select, the game's home screen: one stage at a time (title, best stars, its foods
// on the pan as a preview), the player's stars against the maximum, paging with the arrows or
// the slider, play. A stage that needs more stars than the player has is shown locked. The
// page shown last is remembered (local/UI_StageSelect/currentStageIndex).
#include <string>
#include <vector>

#include "game/GeneralAsset/Prefs.h"
#include "game/GeneralAsset/UI_Togglable.h"

namespace engine {
class GameObject;
}
class Stage;

class UI_StageSelect : public UI_Togglable {
public:
    static UI_StageSelect* instance();
    // Makes the panel under the main canvas.
    static UI_StageSelect* Build(engine::GameObject* canvas);

    int currentStageIndex = 0;
    std::vector<Stage*> stagesInOrder;
    Stage* currentStage = nullptr;
    Prefs prefs = Prefs::local().Child("UI_StageSelect");

    void LoadData();
    void Enter();
    void Enter(int index);
    void Exit();
    void OpenPage(int index);
    void ShiftIndex(int n);
    void SliderValueChanged(float value);
    void ButtonIsPressed(const std::string& id);
};
