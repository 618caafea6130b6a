#include "game/UI/UI_Result/UI_Result.h"

#include "game/GeneralAsset/SceneLookup.h"

UI_Result* UI_Result::instance() { return FindInScene<UI_Result>(); }
UI_Result* UI_Result::Build(engine::GameObject*) { return nullptr; }
void UI_Result::Enter(const ResultData& data) {
    isProcessing = true;
    resultData = data;
    Show();
}
void UI_Result::ButtonIsPressed(const std::string& id) {
    if (id == "exit") Exit();
}
void UI_Result::Exit() {
    Hide();
    isProcessing = false;
}
