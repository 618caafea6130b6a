/*
 * Passes Show or Hide on to the direct children; the calls are virtual, so a child that is itself
 * a group passes them further down.
 */
#include "game/GeneralScripts/sUIGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void sUIGroup::Show() {
    Each(true);
}
void sUIGroup::Hide() {
    Each(false);
}

void sUIGroup::Each(bool show) {
    for (engine::Transform* child : transform().children()) {
        if (auto* object = child->gameObject().GetComponent<sUIObject>()) {
            if (show)
                object->Show();
            else
                object->Hide();
        }
    }
    engine::Log::Info((show ? "Show " : "Hide ") + gameObject().name);
}
