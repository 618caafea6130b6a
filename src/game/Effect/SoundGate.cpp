/*
 * Records each sound request in the current World, then passes it to SE if there is one.
 */
#include "game/Effect/SoundGate.h"

#include "engine/core/World.h"
#include "game/GeneralScripts/SE.h"

namespace {
struct SoundHistory {
    std::vector<SoundGate::Played> played;
};
void Remember(const std::string& id, float vol, float pit) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    auto& list = world->registry.Get<SoundHistory>().played;
    // The oldest entry makes room, so the 65th request pushes out the first.
    if (list.size() >= 64) list.erase(list.begin());
    list.push_back({id, vol, pit});
}
}  // namespace

void SoundGate::PlayRV(const std::string& id, float vol) {
    // Remembered before looking for SE, so silent runs have a history too.
    Remember(id, vol, 0);
    if (SE::instance()) SE::PlayRV(id, vol);
}

void SoundGate::PlayPV(const std::string& id, float vol, float pit) {
    Remember(id, vol, pit);
    if (SE::instance()) SE::PlayPV(id, vol, pit);
}

const std::vector<SoundGate::Played>& SoundGate::History() {
    // Static, so the returned reference stays valid when there is no World.
    static const std::vector<Played> none;
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->registry.Get<SoundHistory>().played : none;
}
