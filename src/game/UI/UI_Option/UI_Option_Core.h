#pragma once
// The options screen's rows: one UI_OptionInstance per setting of Options, made from the row
// template through a pool, in the setting table's order, under `optionParent`, with `rt_bottom`
// kept after them. Setup shows the stored choices; Apply stores and runs what the rows show.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/GeneralAsset/Save/SaveFileIo.h"
#include "game/GeneralScripts/ObjectPool.h"
#include "game/UI/UI_Option/UI_OptionInstance.h"

class UI_Option_Core : public engine::Component {
public:
    UI_Option_Core() = default;
    // The pool belongs to the screen it was made for: a copy starts without one.
    UI_Option_Core(const UI_Option_Core& other)
        : Component(other), optionParent(other.optionParent), p_prefab(other.p_prefab), rt_bottom(other.rt_bottom) {}

    // Where the rows go (a vertical list).
    engine::Ref<engine::RectTransform> optionParent;
    // The row template; switched off when the pool is made.
    engine::Ref<UI_OptionInstance> p_prefab;
    // Moved after the rows by Setup.
    engine::Ref<engine::RectTransform> rt_bottom;

    // The rows' pool, made on first use from p_prefab under optionParent.
    ObjectPool<UI_OptionInstance>& pool();

    // Rebuilds the rows from the settings' stored choices: one row per setting in table order,
    // active, at scale 1, named after its setting and showing its title and chosen entry (the
    // first entry when the stored id matches none); rows left over are switched off.
    void Setup();
    // For every row in use, in the pool's order: the setting's choice becomes the row's entry, is
    // stored (global/Option/<setting id>) and its action runs. Then the settings save folder
    // "global" is written and the preference tree is written out with a flush. The choices are in
    // the tree before the save folder is written; a failure to write it is logged and returned
    // (the flush still runs).
    SaveStatus Apply();

    // The rows in use, in the pool's order.
    std::vector<UI_OptionInstance*> rows();

private:
    std::unique_ptr<ObjectPool<UI_OptionInstance>> _pool;
};
