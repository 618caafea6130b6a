#include "game/Services/SceneServices.h"

#include "engine/core/World.h"

SceneServices& SceneServices::Current() { return engine::World::Current().registry.Get<SceneServices>(); }

SceneServices* SceneServices::CurrentOrNull() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->registry.Get<SceneServices>() : nullptr;
}
