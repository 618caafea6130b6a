/*
 * Tilts the camera holder by setting its whole local rotation, so earlier local turns are
 * replaced.
 */
#include "game/Scripts/Cam.h"

#include "engine/core/Transform.h"
#include "game/Services/Instance.h"

Cam* Cam::instance() { return RequiredInstance(&SceneServices::cam, "Cam"); }

void Cam::SetAdMode(bool adMode) {
    transform().SetLocalRotation(engine::Quat::AngleAxis(adMode ? adTilt : normalTilt, glm::vec3(1, 0, 0)));
}
