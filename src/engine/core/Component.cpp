/*
 * Turns enable and activation changes into calls of the overridable life-cycle handlers, and hands
 * routines and delayed calls to the World's scheduler under this component. RunAwake, RunEnable
 * and RunDisable are the gates: awoken and enableCalled record what has run, so a repeated request
 * does nothing. Most calls go through owner, which GameObject::Attach sets, so attach a component
 * before using it.
 */
#include "engine/core/Component.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Transform& Component::transform() const { return owner->transform(); }
World& Component::world() const { return owner->world(); }

bool Component::isActiveAndEnabled() const {
    return enabled && owner && owner->activeInHierarchy() && !IsDestroyed();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // The flag is already stored, so a change made while the object is inactive still counts at
    // the next RunEnable.
    if (!owner || !owner->activeInHierarchy() || owner->world().objects.IsConstructing()) return;
    if (value) {
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

namespace {
template <class F>
void Guarded(Component& c, const char* what, F&& f) {
    // A handler that throws a std::exception is logged and abandoned, and the caller carries on.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(c.gameObject().name + ": exception in " + what + ": " + e.what());
    }
}
}  // namespace

void Component::RunAwake() {
    if (awoken) return;
    // Set before the handler runs: an Awake that toggles SetEnabled comes back here and must not
    // start again.
    awoken = true;
    Guarded(*this, "Awake", [&] { Awake(); });
}

void Component::RunEnable() {
    if (enableCalled || !enabled || IsDestroyed()) return;
    enableCalled = true;
    Guarded(*this, "OnEnable", [&] { OnEnable(); });
}

void Component::RunDisable() {
    if (!enableCalled) return;
    enableCalled = false;
    Guarded(*this, "OnDisable", [&] { OnDisable(); });
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    if (!owner->activeInHierarchy()) {
        Log::Error("Routine '" + name + "' couldn't be started because the game object '" + owner->name +
                   "' is inactive!");
        return {};
    }
    return world().routines.Start(this, std::move(name), std::move(routine));
}

RoutineHandle Component::RestartRoutine(std::string name, Routine routine) {
    // Comes first because the next line moves name away. On an inactive object the old routines
    // are still stopped, but nothing replaces them.
    world().routines.Stop(this, name);
    return StartRoutine(std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { world().routines.Stop(this, name); }
void Component::StopRoutine(const RoutineHandle& handle) { world().routines.Stop(handle); }
void Component::StopAllRoutines() { world().routines.StopAll(this); }
bool Component::IsRunning(std::string_view routineName) const {
    return world().routines.IsRunning(this, routineName);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    // Passed as a due time, not a countdown: at time 12 a delay of 0.5 gives 12.5.
    world().routines.AddDelayedCall(this, std::move(name), world().time.time + delaySeconds, std::move(call));
}
void Component::CancelInvoke(std::string_view name) { world().routines.CancelDelayedCalls(this, name); }
void Component::CancelInvoke() { world().routines.CancelDelayedCalls(this, {}); }
bool Component::IsInvoking(std::string_view name) const { return world().routines.IsInvoking(this, name); }

}  // namespace engine
