#pragma once
// The food templates: every child of `foodParent` that carries a Food, in child order, kept
// inactive so the templates stay invisible. Lives across scene loads.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class Food;

class FoodLibrary : public engine::Component {
public:
    // The scene's library (SceneServices::foodLibrary), or nullptr.
    static FoodLibrary* s();

    engine::Ref<engine::GameObject> foodParent;
    std::vector<engine::Ref<Food>> foods;

    // Collects the templates and deactivates them.
    void Setup();
    // The first template with that id; none (and the error "No such food as <id>") otherwise.
    Food* GetFood(std::string_view id) const;
    // Template preparation: each soft template's Map(), and a mip-map bias of -1 on the food
    // material's "_TexRaw", "_TexCKD" and "_TexBRN".
    void MapAll();

    void Awake() override;
};
