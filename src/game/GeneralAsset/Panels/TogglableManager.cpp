/*
 * Walks the canvases below its object once to build the name-to-panel map, and puts each panel it
 * registers into its starting state. Lookups by name depend on that pass having run.
 */
#include "game/GeneralAsset/Panels/TogglableManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/Services/Instance.h"
#include "game/GeneralAsset/Panels/Togglable.h"

TogglableManager* TogglableManager::instance() {
    return RequiredInstance(&SceneServices::togglableManager, "TogglableManager");
}

void TogglableManager::Initialize(bool force) {
    if (dictionary && !force) return;
    // Replaces any earlier map with an empty one, so a forced run forgets the old entries and
    // resets the panels it finds.
    dictionary.emplace();
    for (engine::Canvas* canvas : gameObject().GetComponentsInChildren<engine::Canvas>(false)) {
        for (Togglable* panel : canvas->gameObject().GetComponentsInChildren<Togglable>(true)) {
            const std::string& name = panel->gameObject().name;
            // A nested canvas shows the same panel a second time: the first sighting counts.
            if (dictionary->contains(name)) continue;
            (*dictionary)[name] = panel;
            panel->gameObject().SetActive(true);
            if (panel->showFromStart) {
                panel->SetVisibleImmediate();
            } else {
                panel->SetInvisibleImmediate();
                // Brings the votes in line with the hidden state, as a panel without votes
                // resolves to shown. UI_Togglable::Show works by withdrawing this very vote.
                panel->hidePriority.Add("Default", false, 0);
            }
        }
    }
}

Togglable* TogglableManager::Find(std::string_view name) const {
    if (!dictionary) return nullptr;
    auto it = dictionary->find(name);
    return it == dictionary->end() ? nullptr : it->second.get();
}
