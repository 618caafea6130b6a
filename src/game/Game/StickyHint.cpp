#include "game/Game/StickyHint.h"

#include "game/Flags/Flags.h"
#include "game/Food/Food.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/SceneLookup.h"
#include "game/SL/SL.h"
#include "game/UI/UI_Dialogue/UI_Dialogue.h"

void StickyHint::Update() {
    if (told || !Flags::GetDictionary() || Flags::GetFlag("Stuck")) return;
    const Game* game = FindInScene<Game>();
    if (!game || !game->isInGame) return;
    for (const FoodStatus& s : game->currentFoodStatus) {
        const Food* food = s.food.get();
        if (!food || !food->isStuckToPan()) continue;
        UI_Dialogue* dialogue = FindInScene<UI_Dialogue>();
        if (!dialogue) return;
        told = true;
        Flags::AddFlag("Stuck");
        dialogue->Enter({SL::Get(SL::ID::Hint_Sticky)});
        return;
    }
}
