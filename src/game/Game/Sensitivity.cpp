/*
 * Keeps two numbers under one child node of the local preferences: waking publishes the component
 * for s(), then loads them, and SaveData writes them back under the same keys.
 */
#include "game/Game/Sensitivity.h"

#include "game/Game/Published.h"
#include "game/GeneralAsset/Save/Prefs.h"

namespace {
Prefs Node() { return Prefs::local().Child("Sensitivity"); }
}  // namespace

Sensitivity* Sensitivity::s() { return Published<Sensitivity>(); }

void Sensitivity::Awake() {
    Publish(this);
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
