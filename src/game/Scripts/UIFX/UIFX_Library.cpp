/*
 * Keeps one pool of reusable effects per registered name, all held in the World's registry.
 * RegisterEffect records a template and its name, Initialize turns each recorded name into a
 * hidden source object with a pool, and SpawnEffect and ExitUIFX take effects out and hand them
 * back. Registration therefore has to come before Initialize, and Initialize before the first
 * spawn.
 */
#include "game/Scripts/UIFX/UIFX_Library.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Services/Instance.h"

UIFX_Library::Statics& UIFX_Library::statics() {
    return engine::World::Current().registry.Get<Statics>();
}

void UIFX_Library::RegisterEffect(const std::string& name, engine::ObjectRegistry::TemplateBuilder builder) {
    engine::World::Current().objects.RegisterTemplate("UIFX/" + name, std::move(builder));
    auto& folder = statics().folder;
    // Registering a name twice passes the new builder on but keeps a single folder entry.
    if (std::find(folder.begin(), folder.end(), name) == folder.end()) folder.push_back(name);
}

void UIFX_Library::Initialize() {
    Statics& s = statics();
    for (const std::string& name : s.folder) {
        // Makes a repeated Initialize harmless: existing pools and the effects they hold are kept,
        // and only new names are added.
        if (s.dictionary.contains(name)) continue;
        engine::GameObject* source = engine::InstantiateTemplate("UIFX/" + name);
        if (!source) continue;
        UIFX* fx = source->GetComponent<UIFX>();
        if (!fx) {
            engine::Log::Error("UIFX template " + name + " has no UIFX component.");
            continue;
        }
        // The template itself stays hidden and outlives scene loads, like an asset.
        source->name = name;
        source->SetActive(false);
        engine::DontDestroyOnLoad(source);
        s.sources.emplace_back(source);
        auto pool = std::make_unique<ObjectPool<UIFX>>(fx, nullptr);
        // The cap is read here once; changing copyCount on a spawned effect does not alter it.
        pool->poolLimit = fx->copyCount;
        s.dictionary[name] = std::move(pool);
    }
}

UIFX* UIFX_Library::SpawnEffect(const std::string& id) {
    Statics& s = statics();
    auto it = s.dictionary.find(id);
    if (it == s.dictionary.end()) {
        engine::Log::Error("UIFX: no effect named " + id + " (UIFX_Library.Initialize not run?)");
        return nullptr;
    }
    UIFX* fx = it->second->Get(true);
    if (!fx) return nullptr;
    // ExitUIFX finds the pool again through this id.
    fx->id = id;
    engine::RectTransform* parent = OptionalInstance(&SceneServices::effectsLayer);
    // Without a layer the effect is still spawned, under whatever parent it has.
    if (!parent && !s.toldNoLayer) {
        s.toldNoLayer = true;
        engine::Log::Error("No object named UIFX found in the scene!");
    }
    engine::Transform& t = fx->transform();
    if (parent) {
        if (t.parent() != &parent->transform()) t.SetParent(&parent->transform(), true);
        t.SetAsLastSibling();
    }
    // Drops any scale left by an earlier use or by the change of parent.
    t.SetLocalScale(glm::vec3(1));
    fx->gameObject().SetActive(true);
    return fx;
}

void UIFX_Library::ExitUIFX(UIFX* uifx) {
    if (!uifx) return;
    uifx->gameObject().SetActive(false);
    Statics& s = statics();
    auto it = s.dictionary.find(uifx->id);
    // An effect whose id has no pool is just switched off.
    if (it != s.dictionary.end()) it->second->MarkActive(uifx, false);
}
