/*
 * Makes short-lived words in the scene by copying a template built on first need. MakePop
 * registers the template, copies it, places the copy and sets its text; Start then launches
 * CR_Life, which moves the copy and finally destroys it. The template name is shared through the
 * World's object registry.
 */
#include "game/Scripts/UIFX/Pop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/TextMesh.h"

void Pop::RegisterTemplate() {
    engine::ObjectRegistry& objects = engine::World::Current().objects;
    // A template already registered under this name is kept, and MakePop copies that one instead.
    if (objects.HasTemplate(kTemplate)) return;
    objects.RegisterTemplate(kTemplate, [](engine::Transform* parent) {
        engine::GameObject* o = engine::GameObject::Create(kTemplate, parent);
        auto* pop = o->AddComponent<Pop>();
        // The outline first (drawn behind), then the face, a hair nearer the camera.
        const glm::vec4 colors[] = {{0.36f, 0.23f, 0.16f, 1}, {1, 0.83f, 0.35f, 1}};
        const glm::vec3 offsets[] = {{0.02f, -0.03f, 0.002f}, {0, 0, 0}};
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* t = engine::GameObject::Create(i == 0 ? "outline" : "face", &o->transform());
            t->transform().SetLocalPosition(offsets[i]);
            auto* text = t->AddComponent<engine::TextMesh>();
            text->fontSize = 64;
            text->characterSize = 0.008f;
            text->ChangeColor(colors[i]);
            pop->texts.emplace_back(text);
        }
        return o;
    });
}

Pop* Pop::MakePop(const glm::vec3& pos, const std::string& str) {
    RegisterTemplate();
    engine::GameObject* o = engine::InstantiateTemplate(kTemplate);
    Pop* pop = o ? o->GetComponent<Pop>() : nullptr;
    if (!pop) {
        engine::Log::Error("Pop: the template \"Pop\" makes no Pop.");
        return nullptr;
    }
    // The position has to be set before CR_Life begins, because the routine reads its starting
    // point once and then overwrites the position each frame.
    o->transform().SetPosition(pos);
    pop->SetText(str);
    return pop;
}

void Pop::SetText(const std::string& str) {
    for (const auto& t : texts)
        if (engine::TextMesh* text = t.get()) text->SetText(str);
}

void Pop::Start() { StartRoutine("CR_Life", CR_Life()); }

void Pop::OnCloned(const engine::CloneMap& map) {
    // Without this remapping the copy's references would still name the template's meshes, and
    // SetText would write there.
    for (auto& t : texts) t = map.Map(t);
}

engine::Routine Pop::CR_Life() {
    const glm::vec3 from = transform().position();
    float t = 0;
    while (t < lifeSeconds) {
        co_await engine::NextFrame();
        t += world().time.deltaTime;
        // With the default values, 0.6 s gives f = 0.5 and a height of 0.6 * (1 - 0.25) = 0.45,
        // three quarters of the rise at half the life. The lower bound keeps the divisor from
        // being tiny.
        const float f = std::min(1.0f, t / std::max(lifeSeconds, 1e-3f));
        // Up quickly, then easing to a stop.
        transform().SetPosition(from + glm::vec3(0, rise * (1 - (1 - f) * (1 - f)), 0));
    }
    engine::Destroy(&gameObject());
}
