#pragma once
// A node of the scene: a name, an active flag, a Transform (always its first component, which
// also holds the parent and the ordered children) and more components.
// The World's ObjectRegistry owns every GameObject; others hold Ref<GameObject>.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;
class World;

class GameObject : public Object {
public:
    // Makes an empty active object, a root of the active scene, or a child of `parent`
    // (placed at the parent's origin).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    Transform& transform() const { return *transformComponent; }
    World& world() const { return *worldPtr; }
    // The scene of its root object.
    Scene* scene() const;

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    int layer = 0;
    std::string tag;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component*>(raw)->cloner = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
        return found;
    }
    // Depth first, this object first, children in order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    // This object, then its parent, and so on up.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return components; }

    // Visits this object and its descendants depth first; `visit` returns false to stop.
    // Inactive objects (and their subtrees) are skipped unless includeInactive.
    template <class F>
    bool VisitTree(bool includeInactive, F&& visit) const;

private:
    friend class ObjectRegistry;
    friend class Transform;
    friend class Component;
    explicit GameObject(World& world, std::string name);

    void Attach(std::unique_ptr<Component> component);
    // Called on this subtree when its active-in-hierarchy state flips.
    void PropagateActivation(bool nowActive, bool isTop = true);

    World* worldPtr;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    Scene* rootScene = nullptr;  // set while this object is a root
    bool keepAcrossLoads = false;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class F>
bool GameObject::VisitTree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform().children())
        if (!child->gameObject().VisitTree(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (T* found = t->gameObject().template GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
