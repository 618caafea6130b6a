#include "game/UI/UI_StageSelect/UI_StageSelect.h"

#include "game/GeneralAsset/SceneLookup.h"

UI_StageSelect* UI_StageSelect::instance() { return FindInScene<UI_StageSelect>(); }
UI_StageSelect* UI_StageSelect::Build(engine::GameObject*) { return nullptr; }
void UI_StageSelect::LoadData() {}
void UI_StageSelect::Enter() { Enter(currentStageIndex); }
void UI_StageSelect::Enter(int index) {
    Show();
    currentStageIndex = index;
}
void UI_StageSelect::Exit() { Hide(); }
void UI_StageSelect::OpenPage(int index) { currentStageIndex = index; }
void UI_StageSelect::ShiftIndex(int n) { OpenPage(currentStageIndex + n); }
void UI_StageSelect::SliderValueChanged(float) {}
void UI_StageSelect::ButtonIsPressed(const std::string&) {}
