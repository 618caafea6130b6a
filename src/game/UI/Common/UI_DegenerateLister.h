#pragma once
// A list of `amount` identical entries made from a template and pooled: SetDegenerated shows
// that many (none for a negative amount), hides the rest and lays them out.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/GeneralScripts/ObjectPool.h"
#include "game/UI/Common/UI_DegenerateLister_Entry.h"
#include "game/UI/UI_Lib/UI_Lister.h"

class UI_DegenerateLister : public UI_Lister {
public:
    engine::Ref<UI_DegenerateLister_Entry> p_entry;  // the template (usually inactive)

    void SetDegenerated(int amount);
    // The entries in use, in order.
    std::vector<engine::RectTransform*> GetListEntries() override;

private:
    ObjectPool<UI_DegenerateLister_Entry>& Pool();
    std::unique_ptr<ObjectPool<UI_DegenerateLister_Entry>> pool;
};
