#include "game/UI/UI_Flip/UI_Flip.h"

#include "game/GeneralAsset/SceneLookup.h"

UI_Flip* UI_Flip::instance() { return FindInScene<UI_Flip>(); }
UI_Flip* UI_Flip::Build(engine::GameObject*) { return nullptr; }
void UI_Flip::Enter() {}
void UI_Flip::SetCount(Food*, int) {}
void UI_Flip::Exit() {}
