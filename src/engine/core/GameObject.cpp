/*
 * Works out whether an object is active from the flags up its parent chain, and has component
 * handlers run when that result flips. SetActive compares the result before and after,
 * PropagateActivation carries a flip down the subtree, and Attach brings a new component into its
 * object's current state. SetActive and Attach run no handlers while the registry is constructing.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName) : worldPtr(&world) {
    name = std::move(objectName);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().objects.Create(std::move(name), parent);
}

Scene* GameObject::scene() const {
    const Transform* t = &transform();
    while (t->parent()) t = t->parent();
    return t->gameObject().rootScene;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (!t->gameObject().active) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    // Under an inactive parent both results are false, so only the flag changes and no handler
    // runs.
    bool wasActive = activeInHierarchy();
    active = value;
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !worldPtr->objects.IsConstructing()) PropagateActivation(nowActive);
}

// isTop exempts the first object from the flag test: SetActive(false) has already cleared its
// flag, yet its components must still be disabled.
void GameObject::PropagateActivation(bool nowActive, bool isTop) {
    // The object whose flag (or parent) changed, and descendants whose own flag is on.
    if (!isTop && !active) return;
    if (nowActive) {
        worldPtr->objects.Awaken(*this);
    } else {
        for (auto& c : components) {
            c->RunDisable();
            worldPtr->routines.StopAll(c.get());
        }
    }
    // Children may be added or removed by the handlers above: walk a copy.
    auto children = transform().children();
    for (Transform* child : children) child->gameObject().PropagateActivation(nowActive, false);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Must precede RunAwake: an Awake that calls world() or transform() goes through owner.
    raw->owner = this;
    if (raw->name.empty()) raw->name = name;
    components.push_back(std::move(component));
    worldPtr->objects.RegisterComponent(raw);
    if (activeInHierarchy() && !worldPtr->objects.IsConstructing()) {
        raw->RunAwake();
        if (activeInHierarchy()) raw->RunEnable();  // Awake may have switched its object off
    }
}

}  // namespace engine
