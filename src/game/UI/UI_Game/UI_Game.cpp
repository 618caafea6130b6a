#include "game/UI/UI_Game/UI_Game.h"

#include "game/GeneralAsset/SceneLookup.h"

UI_Game* UI_Game::instance() { return FindInScene<UI_Game>(); }
UI_Game* UI_Game::Build(engine::GameObject*) { return nullptr; }
void UI_Game::Enter() { Show(); }
void UI_Game::Exit() { Hide(); }
void UI_Game::ShowExitButton(bool) {}
void UI_Game::ButtonIsPressed(const std::string&) {}
void UI_Game::RefreshToggle() {}
void UI_Game::EnterSlowEffect() {}
void UI_Game::ExitSlowEffect() {}
