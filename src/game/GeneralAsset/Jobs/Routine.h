#pragma once
// The shared routine host: any code can start a routine here that lives on even when the
// component that asked for it is switched off. (The routine type itself is engine::Routine.)
//
//     Routine::Run(CR_Delayed(onDelayed));
//     Routine::WaitAndExecute([] { return isTyping; }, [] { Advance(); });
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Routine : public engine::Component {
public:
    // The scene's host (SceneServices); nullptr, with the error "Routine not found." once per
    // World, when its builder made none.
    static Routine* instance();

    // Starts `routine` on the host; its first step runs at once.
    static engine::RoutineHandle Run(engine::Routine routine);
    // Runs CR_WaitAndExecute on the host: `afterWait` once `waitWhile` returns false. When it is
    // false at the start, the action runs within this call.
    static engine::RoutineHandle WaitAndExecute(std::function<bool()> waitWhile, std::function<void()> afterWait);

private:
    static engine::Routine CR_WaitAndExecute(std::function<bool()> waitWhile, std::function<void()> afterWait);
};
