#include "game/Scripts/Cam.h"

#include "engine/core/Transform.h"
#include "game/GeneralAsset/SceneSingleton.h"

Cam* Cam::instance() { return FindSceneSingleton<Cam>("Cam"); }

void Cam::SetAdMode(bool adMode) {
    transform().SetLocalRotation(engine::Quat::AngleAxis(adMode ? adTilt : normalTilt, glm::vec3(1, 0, 0)));
}
