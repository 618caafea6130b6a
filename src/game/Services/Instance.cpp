/*
 * Reports a missing service once per World, remembering the names already told in that World's
 * registry.
 */
#include "game/Services/Instance.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
// The names told missing in one World.
struct MissingInstances {
    // The transparent comparator lets contains look up a string_view without building a string.
    std::set<std::string, std::less<>> told;
};
}  // namespace

void ReportMissingInstance(std::string_view name) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || world->IsShuttingDown()) return;
    auto& missing = world->registry.Get<MissingInstances>();
    if (missing.told.contains(name)) return;
    missing.told.emplace(name);
    engine::Log::Error(std::string(name) + " not found.");
}
