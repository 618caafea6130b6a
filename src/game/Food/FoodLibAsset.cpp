/*
 * Loads a library food by reading its kind file, building the template under one inactive holder
 * per World and preparing its rest data.
 */
#include "game/Food/FoodLibAsset.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Food/FoodKind.h"
#include "game/Food/SoftDeform.h"

namespace {
// The inactive holder of the library's food templates, one per World.
struct FoodAssetHolder {
    engine::Ref<engine::GameObject> holder;
};
engine::GameObject* Holder() {
    auto& slot = engine::World::Current().registry.Get<FoodAssetHolder>();
    if (!slot.holder) {
        engine::GameObject* go = engine::GameObject::Create("FoodAssets");
        // The holder outlives scene changes, and being inactive it keeps the templates below it
        // inactive too.
        engine::DontDestroyOnLoad(go);
        go->SetActive(false);
        slot.holder = go;
    }
    return slot.holder.get();
}
}  // namespace

LibAssetLoader<Food>::Handle LibAssetLoader<Food>::Load(const LibEntry& entry, Lib& /*lib*/) {
    auto kind = FoodKind::LoadFile(entry.path);
    if (!kind) return {};
    engine::GameObject* root = kind->BuildTemplate(&Holder()->transform());
    Food* food = root->GetComponent<Food>();
    food->name = entry.id;
    // The rest data must exist before a soft food maps its points; a solid food has no SoftDeform
    // and skips that step.
    food->SetupDeformable();
    if (auto* soft = root->GetComponent<SoftDeform>()) soft->Map();
    return food;
}
