/*
 * Looks up the foods' named resources in the current World: effects are instantiated from its
 * object templates, and materials come from a table in its registry.
 */
#include "game/Food/FoodResources.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace {
struct MaterialTable {
    std::map<std::string, std::shared_ptr<engine::Material>> byName;
};
engine::GameObject* Make(const char* name, engine::Transform* parent) {
    engine::World* world = engine::World::CurrentOrNull();
    // Checked first so that a scene without the template simply gets no effect.
    if (!world || !world->objects.HasTemplate(name)) return nullptr;
    return world->objects.InstantiateTemplate(name, parent);
}
}  // namespace

engine::GameObject* FoodResources::MakeSizzle() { return Make("Sizzle", nullptr); }

engine::GameObject* FoodResources::MakeSteam(engine::Transform& parent) { return Make("steam", &parent); }

std::shared_ptr<engine::Material> FoodResources::CloakMaterial() { return GetMaterial("Cloak"); }

void FoodResources::SetMaterial(const std::string& name, std::shared_ptr<engine::Material> material) {
    // Registering a name again replaces its material for later lookups; pointers already handed
    // out keep the old one.
    engine::World::Current().registry.Get<MaterialTable>().byName[name] = std::move(material);
}

std::shared_ptr<engine::Material> FoodResources::GetMaterial(const std::string& name) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& table = world->registry.Get<MaterialTable>().byName;
    // find() is used because operator[] would add an empty entry for an unknown name.
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}
