#pragma once
// The named things the foods take from the game's resources: the templates "Sizzle" and
// "steam" (registered with the World's object templates by the scene) and the material "Cloak".
// A missing resource is skipped: nothing is made, a null material is handed back.
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

class FoodResources {
public:
    // A new sizzle from the template "Sizzle" (a root object), or nullptr.
    static engine::GameObject* MakeSizzle();
    // A new "steam" effect as a child of `parent`, or nullptr.
    static engine::GameObject* MakeSteam(engine::Transform& parent);
    // The shared material "Cloak", or null.
    static std::shared_ptr<engine::Material> CloakMaterial();
    // Registers a named material of the game's resources (per World).
    static void SetMaterial(const std::string& name, std::shared_ptr<engine::Material> material);
    static std::shared_ptr<engine::Material> GetMaterial(const std::string& name);
};
