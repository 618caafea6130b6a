#pragma once
// Owns every GameObject of a World, keeps components in creation order for the frame loop,
// applies deferred destroys, builds named templates and copies object trees.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class World;
class Scene;
class GameObject;
class Component;
class Transform;

// Maps objects and components of an original tree to their copies (see Component::OnCloned).
class CloneMap {
public:
    Object* Find(const Object* original) const;
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        Object* copy = Find(original);
        return copy ? static_cast<T*>(copy) : original;
    }
    template <class T>
    Ref<T> Map(const Ref<T>& original) const { return Ref<T>(Map(original.get())); }
    void Add(const Object* original, Object* copy) { map[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> map;
};

class ObjectRegistry {
public:
    using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

    explicit ObjectRegistry(World& world) : world(world) {}
    ~ObjectRegistry();

    GameObject* Create(std::string name, Transform* parent, Scene* scene = nullptr);

    // Named templates: a builder makes a fresh object tree under `parent` and returns its root.
    void RegisterTemplate(std::string name, TemplateBuilder builder);
    bool HasTemplate(std::string_view name) const;
    GameObject* InstantiateTemplate(std::string_view name, Transform* parent = nullptr);
    // Copies an object tree (components copied through their copy constructors).
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                            bool worldPositionStays = false);

    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys now: OnDisable and OnDestroy run before this returns.
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    // While a construction is open, new components wait with Awake/OnEnable until it closes,
    // so a whole tree exists before any of it wakes. Nested openings are counted.
    void BeginConstruction();
    void EndConstruction();

    // Frame loop.
    void StartAndUpdate();
    void LateUpdate();
    void ApplyDestroys();
    void Broadcast(const std::function<void(Component&)>& call);  // active, enabled-or-not components

    // Every component in scene order (loaded scenes in load order, roots in order, depth first).
    void VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    GameObject* Find(std::string_view name) const;  // active objects, first by scene order

    size_t ObjectCount() const { return objects.size(); }

    // Internal: used by GameObject / Component.
    void RegisterComponent(Component* component);
    void Awaken(GameObject& object);
    bool IsConstructing() const { return constructionDepth > 0; }
    void DestroyAll();

private:
    void FreeTree(GameObject* object);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void ForgetSlot(Component* component);

    World& world;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::unordered_map<const GameObject*, size_t> objectIndex;
    std::vector<Component*> ordered;  // creation order; nullptr where freed
    std::vector<std::pair<std::string, TemplateBuilder>> templates;
    std::vector<GameObject*> pendingObjects;
    std::vector<Component*> pendingComponents;
    std::vector<GameObject*> constructed;  // objects made while a construction is open
    size_t holes = 0;  // freed places in `ordered`, closed at the end of the frame
    int constructionDepth = 0;
    bool destroyingAll = false;
};

// Shorthands through the current World.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DontDestroyOnLoad(GameObject* object);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* InstantiateTemplate(std::string_view name, Transform* parent = nullptr);

template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::Current().objects.VisitComponents(includeInactive, [&](Component& c) {
        found = dynamic_cast<T*>(&c);
        return found == nullptr;
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    World::Current().objects.VisitComponents(includeInactive, [&](Component& c) {
        if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
        return true;
    });
    return found;
}
}  // namespace engine
