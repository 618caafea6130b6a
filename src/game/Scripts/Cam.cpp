/*
 * Looks the camera holder up on each call and sets its tilt as an absolute rotation, so repeated
 * switches never add up.
 */
#include "game/Scripts/Cam.h"

#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "game/GeneralAsset/SceneLookup.h"

Cam* Cam::instance() {
    Cam* found = FindInScene<Cam>();
    if (!found) engine::Log::Error("Cam not found.");
    return found;
}

void Cam::SetAdMode(bool adMode) {
    transform().SetLocalRotation(engine::Quat::AngleAxis(adMode ? adTilt : normalTilt, glm::vec3(1, 0, 0)));
}
