#pragma once
// The result screen: reveals a successful attempt's result row by row (cooked, burned and raw
// bars, centre and face-up checks, open-flame bonus), each row 0.2 s after the previous one
// with a "point", then the total and, half a second later, the stars. A new best score is
// celebrated after the stars. "exit" closes the screen; "zoom" hides it for the close-up view
// of the dish and shows it again, as revealed, when that view closes. The play controller
// waits while isProcessing.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"
#include "game/Scripts/ResultData.h"

namespace engine {
class GameObject;
}
class UI_Result_Bar;
class UI_Result_Check;
class UI_Result_Value;
class UI_Stars;
class NewRecordUI;

class UI_Result : public UI_Togglable {
public:
    // Seconds of game time between the rows, and from the total to the stars.
    static constexpr float kRowWait = 0.2f, kTotalWait = 0.5f;

    static UI_Result* instance();
    // Makes the panel under the main canvas: the root "UI_Result" with its controls "exit" and
    // "zoom".
    static UI_Result* Build(engine::GameObject* canvas);

    // The rows and the total, set by Build.
    engine::Ref<UI_Result_Bar> bar_cooked, bar_burned, bar_raw;
    engine::Ref<UI_Result_Check> check_center, check_faceUp;
    engine::Ref<UI_Result_Value> value_directFire;
    engine::Ref<engine::Text> text_total;
    engine::Ref<UI_Stars> stars;
    // The celebration shown after the stars of a new best score.
    engine::Ref<NewRecordUI> newRecord;

    ResultData resultData;
    // From Enter until the screen is closed.
    bool isProcessing = false;
    // The attempt being shown set a new best score.
    bool isNewRecord = false;

    // Opens the screen on `data` and (re)starts the reveal; with `newBest`, the new-record
    // celebration follows the stars.
    void Enter(const ResultData& data, bool newBest);
    void Enter(const ResultData& data) { Enter(data, false); }
    // "exit": close. "zoom": the close-up view, returning here. Anything else: nothing.
    void ButtonIsPressed(const std::string& id);
    // Hides the screen and ends the celebration; isProcessing false.
    void Exit();

private:
    void HideRows();
    // The panel's own vote says shown (false from the moment it starts hiding).
    bool IsShownNow() const;
    // `seconds` of game time, then on once the panel is shown again: the reveal holds while the
    // close-up view has it hidden.
    engine::Routine CR_Pause(float seconds);
    engine::Routine CR_Enter();
};
