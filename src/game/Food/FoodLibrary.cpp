/*
 * Keeps the food templates found under one parent object and hands them out by id. Awake makes the
 * library outlive scene changes and runs Setup, which fills the list that GetFood searches. MapAll
 * goes over the parent's children itself instead of that list, so it also reaches templates added
 * after the last Setup.
 */
#include "game/Food/FoodLibrary.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/Food/Food.h"
#include "game/Food/SoftDeform.h"
#include "game/Services/Instance.h"

FoodLibrary* FoodLibrary::s() { return OptionalInstance(&SceneServices::foodLibrary); }

void FoodLibrary::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    Setup();
}

void FoodLibrary::Setup() {
    // Clearing first lets Setup run again without duplicates. With no parent the list stays empty,
    // and every GetFood then logs its error.
    foods.clear();
    engine::GameObject* parent = foodParent.get();
    if (!parent) return;
    for (engine::Transform* child : parent->transform().children()) {
        if (Food* f = child->gameObject().GetComponent<Food>()) {
            foods.push_back(f);
            child->gameObject().SetActive(false);
        }
    }
}

Food* FoodLibrary::GetFood(std::string_view id) const {
    // The search is linear and the match exact, including case. With duplicate ids the earlier
    // child wins, and a reference that yields null is skipped.
    for (const auto& ref : foods)
        if (Food* f = ref.get(); f && f->id == id) return f;
    engine::Log::Error("No such food as " + std::string(id));
    return nullptr;
}

void FoodLibrary::MapAll() {
    engine::GameObject* parent = foodParent.get();
    if (!parent) return;
    for (engine::Transform* child : parent->transform().children()) {
        // Mapping comes before the material checks, so a soft template without a model or material
        // is still prepared.
        if (auto* soft = child->gameObject().GetComponent<SoftDeform>()) soft->Map();
        Food* f = child->gameObject().GetComponent<Food>();
        engine::GameObject* m = f ? f->model.get() : nullptr;
        auto* r = m ? m->GetComponent<engine::Renderer>() : nullptr;
        auto material = r ? r->sharedMaterial() : nullptr;
        if (!material) continue;
        // The bias is set on the texture objects themselves, so anything else drawing with the
        // same texture gets it too. Only the model's own material is covered, not those of its
        // decorations.
        for (const char* name : {"_TexRaw", "_TexCKD", "_TexBRN"})
            if (auto texture = material->GetTexture(name)) texture->mipMapBias = -1;
    }
}
