#pragma once
// The one accessor of the scene's services (SceneServices.h), with its two policies:
//
//     Game* Game::instance() { return RequiredInstance(&SceneServices::game, "Game"); }
//     Logo* Logo::instance() { return OptionalInstance(&SceneServices::logo); }
//
// Required: the scene must have it. A missing one is told once per World and name as the error
// "<name> not found." and the answer is nullptr (the caller goes on without it). Nothing is told
// while the World shuts down, when objects go one by one.
// Optional: the scene may leave it out (the logo once the start-up scenes are gone, the pacer of
// a headless run); the answer is nullptr, silently.
// A destroyed object reads as missing. Nothing is ever made or searched for.
#include <string_view>

#include "engine/core/Object.h"
#include "game/Services/SceneServices.h"

// Tells "<name> not found." unless it was told before in this World (or the World shuts down).
void ReportMissingInstance(std::string_view name);

template <class T>
T* OptionalInstance(engine::Ref<T> SceneServices::*field) {
    SceneServices* services = SceneServices::CurrentOrNull();
    if (!services) return nullptr;
    T* found = (services->*field).get();
    return found && !found->IsDestroyed() ? found : nullptr;
}

template <class T>
T* RequiredInstance(engine::Ref<T> SceneServices::*field, std::string_view name) {
    T* found = OptionalInstance(field);
    if (!found) ReportMissingInstance(name);
    return found;
}
