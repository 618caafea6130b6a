/*
 * Takes a World's starting state into a replay header, puts such a state back, and hands recorded
 * events to a World. ApplyReplayStart comes first, then one ApplyReplayFrame before each step, and
 * ApplyReplayEnd after the last. Frame and end events share ApplyEvents, so both are treated
 * alike.
 */
#include "engine/platform/Replay.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

ReplayHeader CaptureReplayStart(World& world) {
    ReplayHeader h;
    h.language = SystemLanguage::Code();
    const Input& input = world.registry.Get<Input>();
    h.screen = input.screenSize();
    h.dpi = input.dpi();
    h.maximumDeltaTime = world.time.maximumDeltaTime;
    h.store = world.registry.Get<KeyValueStore>().Entries();
    return h;
}

void ApplyReplayStart(World& world, const ReplayHeader& header) {
    SystemLanguage::Override(header.language);
    world.time.maximumDeltaTime = header.maximumDeltaTime;
    KeyValueStore& store = world.registry.Get<KeyValueStore>();
    // Cleared first, so that no entry the World already held stays beside the recorded ones.
    store.DeleteAll();
    for (const auto& [key, entry] : header.store) {
        switch (entry.kind) {
        case StoreKind::Int: store.SetInt(key, entry.intValue); break;
        case StoreKind::Float: store.SetFloat(key, entry.floatValue); break;
        case StoreKind::String: store.SetString(key, entry.stringValue); break;
        }
    }
    store.Flush();
}

namespace {
void ApplyEvents(World& world, const std::vector<ReplayEvent>& events, const ReplayActionHandler& onAction) {
    Input& input = world.registry.Get<Input>();
    // List order is kept because later events can depend on earlier ones, such as a press after
    // the move that placed the pointer.
    for (const ReplayEvent& e : events) {
        switch (e.kind) {
        case ReplayEvent::Kind::Input: e.input.ApplyTo(input); break;
        case ReplayEvent::Kind::Focus: world.SendApplicationFocus(e.value); break;
        case ReplayEvent::Kind::Pause: world.SendApplicationPause(e.value); break;
        case ReplayEvent::Kind::Desktop:
            // Sets the recorded desktop directly, so game code that reads screenMode sees the
            // recorded screen, not the one the replay runs on.
            Display::Of(world).screenMode = {e.desktop[0], e.desktop[1], e.desktop[2]};
            break;
        case ReplayEvent::Kind::Action:
            if (onAction) onAction(e.action);
            break;
        }
    }
}
}  // namespace

void ApplyReplayFrame(World& world, const ReplayFrame& frame, const ReplayActionHandler& onAction) {
    ApplyEvents(world, frame.events, onAction);
}

void ApplyReplayEnd(World& world, const Replay& replay, const ReplayActionHandler& onAction) {
    ApplyEvents(world, replay.end, onAction);
}

}  // namespace engine
