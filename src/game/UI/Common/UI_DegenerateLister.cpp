/*
 * Shows a requested number of pooled copies by marking all entries unused, claiming `amount` of
 * them and hiding the leftovers before the layout runs.
 */
#include "game/UI/Common/UI_DegenerateLister.h"

#include "engine/core/GameObject.h"

ObjectPool<UI_DegenerateLister_Entry>& UI_DegenerateLister::Pool() {
    // Built on first use, so p_entry must be set by then; later changes to it don't reach the
    // pool.
    if (!pool) pool = std::make_unique<ObjectPool<UI_DegenerateLister_Entry>>(p_entry.get(), &transform());
    return *pool;
}

void UI_DegenerateLister::SetDegenerated(int amount) {
    auto& entries = Pool();
    entries.MarkAllActive(false);
    for (int i = 0; i < amount; ++i) entries.GetAndActivate();
    entries.DeactivateAllInactive();
    ApplyTransform();
}

std::vector<engine::RectTransform*> UI_DegenerateLister::GetListEntries() {
    std::vector<engine::RectTransform*> list;
    if (!pool) return list;
    for (const auto& entry : pool->actives())
        if (entry) list.push_back(&engine::RectOf(entry->gameObject()));
    return list;
}
