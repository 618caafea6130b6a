#pragma once
// The pools of interface effects. The effect templates are the World's object templates in
// the folder "UIFX" (registered as "UIFX/<name>" with RegisterEffect); Initialize makes one
// pool per template, capped at the template's copyCount. Spawned effects are shown under the
// scene's effects layer (SceneServices::effectsLayer, the canvas's "UIFX"), in front of its other
// children. Per World; main thread only.
//
//     UIFX_Library::RegisterEffect("AddScore", [](engine::Transform* parent) { ... });
//     UIFX_Library::Initialize();                    // start-up
//     auto* fx = UIFX_Library::Spawn<UIFX_AddScore>("AddScore");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/GeneralScripts/ObjectPool.h"
#include "game/Scripts/UIFX/UIFX.h"

class UIFX_Library {
public:
    struct Statics {
        std::map<std::string, std::unique_ptr<ObjectPool<UIFX>>> dictionary;
        bool toldNoLayer = false;  // a scene without the effects layer is told once
        std::vector<std::string> folder;                       // effect names registered in "UIFX"
        std::vector<engine::Ref<engine::GameObject>> sources;  // the pools' templates
    };
    static Statics& statics();

    // Adds an effect template to the folder "UIFX" (the object template "UIFX/<name>"); the
    // builder must make an object with a UIFX component.
    static void RegisterEffect(const std::string& name, engine::ObjectRegistry::TemplateBuilder builder);

    // One pool per effect template, registered under the template's name. Nothing for names that
    // have a pool already.
    static void Initialize();

    // A copy of the effect `id` (a free one, a new one, or at the cap the oldest), switched on
    // in front under "UIFX"; nullptr (with an error) for an unknown id, or when it is no T.
    template <class T = UIFX>
    static T* Spawn(const std::string& id) {
        return dynamic_cast<T*>(SpawnEffect(id));
    }
    // Switches the effect off and gives it back to its pool.
    static void ExitUIFX(UIFX* uifx);

private:
    static UIFX* SpawnEffect(const std::string& id);
};
