#pragma once
// The component on the "PrefsWriter" object that Prefs::Initialize makes once. The object is kept
// across scene changes. It also carries CR_Check, a periodic tree write that the game does not
// start.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class PrefsWriter : public engine::Component {
public:
    // Keeps the object across scene changes.
    void Enter();
    // Forever: a non-flushing tree write, then 60 seconds of game time.
    engine::Routine CR_Check();

    // Seconds of game time between two writes of CR_Check.
    static constexpr float kCheckSeconds = 60;
};
