#include "game/UI/UI_AskDonation/UI_AskDonation.h"

#include "game/GeneralAsset/SceneLookup.h"

UI_AskDonation* UI_AskDonation::instance() { return FindInScene<UI_AskDonation>(); }
UI_AskDonation* UI_AskDonation::Build(engine::GameObject*) { return nullptr; }
void UI_AskDonation::Enter() { Show(); }
void UI_AskDonation::Exit() { Hide(); }
void UI_AskDonation::UserExit() { Hide(); }
