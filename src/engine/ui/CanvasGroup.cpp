/*
 * Answers questions about an object by climbing from it towards the root with one shared visitor:
 * alphas are multiplied together, while a flag holds only if each group visited has it set.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Visits the enabled groups from the object upward, stopping after one that ignores parents.
template <class F>
void ForGroups(const GameObject& object, F&& f) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->isEnabled()) continue;
            if (!f(*g)) return;
            // This ends the climb after the current object; its remaining groups are still
            // visited.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    ForGroups(object, [&](CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool ok = true;
    // The assigned value is also the visitor's result, so the first group that says false ends the
    // walk.
    ForGroups(object, [&](CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool ok = true;
    ForGroups(object, [&](CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
