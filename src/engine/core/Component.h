#pragma once
// A behaviour attached to a GameObject. The engine calls, in this order over a component's life:
//   Awake (once, when its object is first active) -> OnEnable -> Start (once, before its first
//   Update) -> Update / LateUpdate every frame while active and enabled -> OnDisable -> OnDestroy.
// Application events reach every component on an active object.
//
// Routines and delayed calls are owned by the component: deactivating its object or destroying
// it ends them. Disabling the component alone does not.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class CloneMap;

class Component : public Object {
public:
    Component() = default;
    // A copy (for Instantiate) keeps the settings, not the owner, routines or life-cycle state.
    Component(const Component& other) : Object(other), enabled(other.enabled), cloner(other.cloner) {}
    ~Component() override = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    World& world() const;

    bool isEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // --- routines (C++20 coroutines owned by this component) ---
    // Runs the routine's first step at once, up to its first wait. Logs an error and starts
    // nothing when the object is inactive.
    RoutineHandle StartRoutine(std::string name, Routine routine);
    // Stops every running routine of that name on this component, then starts this one.
    RoutineHandle RestartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRunning(std::string_view routineName) const;

    // --- delayed calls, in scaled seconds ---
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // --- life cycle, for components to override ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    // After Instantiate copied a tree: point references into the original tree at the copies.
    virtual void OnCloned(const CloneMap& /*map*/) {}

    bool hasAwoken() const { return awoken; }
    bool hasStarted() const { return started; }

private:
    friend class GameObject;
    friend class ObjectRegistry;

    void RunAwake();
    void RunEnable();
    void RunDisable();

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    size_t updateSlot = size_t(-1);  // place in the World's creation-order list
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Cloner cloner = nullptr;
};

}  // namespace engine
