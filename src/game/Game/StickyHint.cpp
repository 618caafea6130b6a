/*
 * Scans the foods on Update until one sticks to the pan, then records that in a flag and sends one
 * message.
 */
#include "game/Game/StickyHint.h"

#include "game/Flags/Flags.h"
#include "game/Food/Food.h"
#include "game/Game/Game.h"
#include "game/SL/SL.h"

void StickyHint::Update() {
    if (told || !Flags::GetDictionary() || Flags::GetFlag("Stuck")) return;
    const Game* play = game.get();
    if (!play || !play->isInGame) return;
    for (const FoodStatus& s : play->currentFoodStatus) {
        const Food* food = s.food.get();
        if (!food || !food->isStuckToPan()) continue;
        // Leaves both told and the flag unset, so the hint is not used up.
        if (!tell) return;
        told = true;
        Flags::AddFlag("Stuck");
        tell(SL::Get(SL::ID::Hint_Sticky));
        return;
    }
}
