#pragma once
// A per-type cache of scene components: sIns::Get<T>() finds the first active component of
// type T in the loaded scenes on first use and remembers it, or its absence, for the rest of
// the World's life (a remembered component that is later destroyed reads as nullptr).
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"

class sIns {
public:
    template <class T>
    static T* Get() {
        engine::World* world = engine::World::CurrentOrNull();
        if (!world) return nullptr;
        auto& dictionary = world->registry.Get<Cache>().dictionary;
        std::string key = typeid(T).name();
        auto it = dictionary.find(key);
        if (it == dictionary.end())
            it = dictionary.emplace(key, engine::Ref<engine::Component>(engine::FindObjectOfType<T>())).first;
        return static_cast<T*>(it->second.get());
    }

private:
    // Keyed by the type's (mangled) name; an empty Ref remembers that nothing was found.
    struct Cache {
        std::unordered_map<std::string, engine::Ref<engine::Component>> dictionary;
    };
};
