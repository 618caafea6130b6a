/*
 * Loads and saves the two control settings under one preference node. Both directions must use the
 * same keys, or a saved setting would come back as its default of 0.
 */
#include "game/FlyingPan/Sensitivity.h"

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/Services/Instance.h"

namespace {
Prefs Node() { return Prefs::local().Child("Sensitivity"); }
}  // namespace

Sensitivity* Sensitivity::s() { return OptionalInstance(&SceneServices::sensitivity); }

void Sensitivity::Awake() {
    LoadData();
}

void Sensitivity::LoadData() {
    Prefs node = Node();
    node.LoadData("value", value, 0);
    node.LoadData("jump", jump, 0);
}

void Sensitivity::SaveData() const {
    Prefs node = Node();
    node.SaveData("value", value);
    node.SaveData("jump", jump);
}
