/*
 * Start launches two routines that share `async`: CR_LoadScene stores the load's handle there at
 * the end of a frame, and CR_Start releases activation through it after the hold.
 */
#include "game/Logo/Logo.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "game/Services/Instance.h"

Logo* Logo::instance() { return OptionalInstance(&SceneServices::logo); }

void Logo::Exit() {
    engine::Destroy(&gameObject());
}

void Logo::Start() {
    StartRoutine("CR_Start", CR_Start());
}

engine::Routine Logo::CR_Start() {
    co_await engine::NextFrame();
    StartRoutine("CR_LoadScene", CR_LoadScene());
    co_await engine::Seconds(kHoldSeconds);
    // The handle is still empty if CR_LoadScene has not got that far.
    if (async) async->allowSceneActivation = true;
}

engine::Routine Logo::CR_LoadScene() {
    co_await engine::EndOfFrame();
    async = world().scenes.LoadSceneAsync(kMainScene, engine::LoadSceneMode::Additive);
    async->allowSceneActivation = false;
    co_await engine::NextFrame();
}
