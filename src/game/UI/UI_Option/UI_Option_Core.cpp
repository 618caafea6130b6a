/*
 * Fills a list of option rows from the settings table and writes the player's choices back. Setup
 * points a pooled row at each setting and sets its index from the stored choice; the row holds the
 * unsaved choice until Apply copies it into the setting, saves it and runs its action. Both work
 * through the pool, so Apply handles just the rows that are in use.
 */
#include "game/UI/UI_Option/UI_Option_Core.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/SaveDataUtility.h"

ObjectPool<UI_OptionInstance>& UI_Option_Core::pool() {
    if (!_pool) {
        UI_OptionInstance* source = p_prefab.get();
        if (source) source->gameObject().SetActive(false);
        engine::RectTransform* parent = optionParent.get();
        _pool = std::make_unique<ObjectPool<UI_OptionInstance>>(source, parent ? &parent->transform() : nullptr);
    }
    return *_pool;
}

void UI_Option_Core::Setup() {
    ObjectPool<UI_OptionInstance>& rows = pool();
    // Rows are all released first and claimed again one by one, so a repeated Setup reuses them
    // and line-ups with fewer settings leave a remainder to switch off.
    rows.MarkAllActive(false);
    for (Options::OptionInstance& setting : Options::optionInstances()) {
        UI_OptionInstance* row = rows.Get(true);
        if (!row) {
            engine::Log::Error("UI_Option_Core: no row template.");
            break;
        }
        engine::GameObject& o = row->gameObject();
        o.name = setting.id;
        o.SetActive(true);
        o.transform().SetLocalScale(glm::vec3(1));
        // The row keeps a pointer into the settings table, so that table must not move its
        // elements while rows are in use.
        row->optionInstance = &setting;
        row->SetTitle(setting.title.value());
        row->index = setting.GetSelectedIndex();
        // A shift by zero leaves the choice where it is and makes the row show it.
        row->Shift(0);
    }
    rows.DeactivateAllInactive();
    // Rows the pool has just made may have landed after the bottom element, so it is moved last
    // again.
    if (engine::RectTransform* bottom = rt_bottom.get()) bottom->transform().SetAsLastSibling();
}

SaveStatus UI_Option_Core::Apply() {
    for (UI_OptionInstance* row : rows()) {
        Options::OptionInstance* setting = row->optionInstance;
        const Options::OptionInstance::Entry* shown = row->shownEntry();
        if (!setting || !shown) continue;
        setting->selectedID = shown->id;
        setting->SaveData();
        // Looked up again after selectedID has changed, so the action that runs belongs to the new
        // choice.
        if (const Options::OptionInstance::Entry* e = setting->GetSelected(); e && e->action) e->action();
    }
    SaveStatus saved = SaveDataUtility::SaveGlobal();
    if (!saved) engine::Log::Error("The settings save was not written: " + saved.error);
    Prefs::Write(true);
    return saved;
}

std::vector<UI_OptionInstance*> UI_Option_Core::rows() {
    std::vector<UI_OptionInstance*> list;
    for (const engine::Ref<UI_OptionInstance>& r : pool().actives())
        if (UI_OptionInstance* row = r.get()) list.push_back(row);
    return list;
}
