/*
 * Looks the policy up in a World's registry, so settings belong to that World.
 */
#include "engine/platform/AppPolicy.h"

#include "engine/core/World.h"

namespace engine {

AppPolicy& AppPolicy::Current() {
    return World::Current().registry.Get<AppPolicy>();
}

AppPolicy& AppPolicy::Of(World& world) {
    return world.registry.Get<AppPolicy>();
}

}  // namespace engine
