#pragma once
// A service of the scene made by hand, as the scene's builder would: a component T on its own
// object `name`, put in the World's SceneServices field. For tests that need one host without a
// whole scene (the game's builders make them otherwise):
//     AudioManager* host = testing_support::MakeService(&SceneServices::audioManager, "AudioManager");
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Services/SceneServices.h"

namespace testing_support {

template <class T>
T* MakeService(engine::Ref<T> SceneServices::*field, const char* name) {
    T* made = engine::GameObject::Create(name)->template AddComponent<T>();
    SceneServices::Current().*field = made;
    return made;
}

}  // namespace testing_support
