/*
 * Puts the general service components on one new object and records each in the current
 * SceneServices.
 */
#include "game/Scripts/Scene/GeneralHosts.h"

#include "engine/core/GameObject.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "game/GeneralAsset/Jobs/Refresher.h"
#include "game/GeneralAsset/Jobs/Routine.h"
#include "game/GeneralAsset/Save/SaveControl.h"
#include "game/GeneralAsset/Settings/AudioManager.h"
#include "game/Services/SceneServices.h"

engine::GameObject* GeneralHosts::Build() {
    engine::GameObject* hosts = engine::GameObject::Create("GeneralHosts");
    SceneServices& services = SceneServices::Current();
    // Each assignment replaces what the field held, so calling this after MainScene made its own
    // services would point the fields at these new hosts.
    services.saveControl = hosts->AddComponent<SaveControl>();
    services.routine = hosts->AddComponent<Routine>();
    services.modalThread = hosts->AddComponent<ModalThread>();
    services.refresher = hosts->AddComponent<Refresher>();
    services.audioManager = hosts->AddComponent<AudioManager>();
    return hosts;
}
