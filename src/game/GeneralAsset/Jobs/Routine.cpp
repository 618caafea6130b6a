/*
 * Passes static calls on to the scene's one host component. Without a host they return an empty
 * handle and the routine never takes a step, so a waiting action is then never run.
 */
#include "game/GeneralAsset/Jobs/Routine.h"

#include "game/Services/Instance.h"

Routine* Routine::instance() { return RequiredInstance(&SceneServices::routine, "Routine"); }

engine::RoutineHandle Routine::Run(engine::Routine routine) {
    Routine* host = instance();
    if (!host) return {};
    return host->StartRoutine("Routine", std::move(routine));
}

engine::RoutineHandle Routine::WaitAndExecute(std::function<bool()> waitWhile, std::function<void()> afterWait) {
    Routine* host = instance();
    if (!host) return {};
    return host->StartRoutine("CR_WaitAndExecute", CR_WaitAndExecute(std::move(waitWhile), std::move(afterWait)));
}

// Both functions are taken by value so that they live in the coroutine across the frames it waits.
// An empty waitWhile counts as false.
engine::Routine Routine::CR_WaitAndExecute(std::function<bool()> waitWhile, std::function<void()> afterWait) {
    while (waitWhile && waitWhile()) co_await engine::NextFrame();
    if (afterWait) afterWait();
}
