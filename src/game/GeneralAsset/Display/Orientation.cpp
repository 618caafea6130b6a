/*
 * Turns the screen's size into an orientation, keeps the last one in the World's registry and
 * passes changes on to listeners. Update compares the current shape with the stored one, so
 * storing None through SetCurrentType makes the next Update tell everyone again. Register hands a
 * listener the stored type at once, without waiting for a change.
 */
#include "game/GeneralAsset/Display/Orientation.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "game/Services/Instance.h"

namespace {
struct OrientationState {
    OrientationType currentType = OrientationType::None;
};
}  // namespace

Orientation* Orientation::instance() { return RequiredInstance(&SceneServices::orientation, "Orientation"); }

Orientation::Type Orientation::currentType() {
    return engine::World::Current().registry.Get<OrientationState>().currentType;
}

void Orientation::SetCurrentType(Type type) { engine::World::Current().registry.Get<OrientationState>().currentType = type; }

float Orientation::GetRatio() {
    const engine::Graphics& g = engine::Graphics::Current();
    // The height counts as at least 1, which avoids a division by zero; 1920 by 1080 gives about
    // 1.78.
    return float(g.screenWidth()) / float(std::max(g.screenHeight(), 1));
}

bool Orientation::IsAlive(const Entry& e) const {
    if (!e.isComponent) return true;
    engine::Component* c = e.component.get();
    return c && !c->IsDestroyed();
}

void Orientation::Register(IOrientationListener* listener) {
    if (!listener) return;
    // A dead entry does not count as present, since a new component may get the address of a
    // destroyed one.
    const bool present = std::any_of(listeners.begin(), listeners.end(),
                                     [&](const Entry& e) { return e.listener == listener && IsAlive(e); });
    if (!present) {
        Entry e;
        e.listener = listener;
        if (auto* component = dynamic_cast<engine::Component*>(listener)) {
            e.component = component;
            e.isComponent = true;
        }
        listeners.push_back(e);
    }
    listener->Orient(currentType());
}

void Orientation::Unregister(IOrientationListener* listener) {
    std::erase_if(listeners, [&](const Entry& e) { return e.listener == listener; });
}

void Orientation::Update() {
    const engine::Graphics& g = engine::Graphics::Of(world());
    const Type type = TypeOf(g.screenWidth(), g.screenHeight());
    auto& state = world().registry.Get<OrientationState>();
    if (type == state.currentType) return;
    // Stored before anyone is told, so a listener that asks currentType() gets the new type.
    state.currentType = type;
    std::erase_if(listeners, [this](const Entry& e) { return !IsAlive(e); });
    // A listener may register others while being told: walk a copy.
    const std::vector<Entry> copy = listeners;
    // Each entry is checked again because an earlier listener may have destroyed a later one.
    for (const Entry& e : copy)
        if (IsAlive(e)) e.listener->Orient(type);
}
