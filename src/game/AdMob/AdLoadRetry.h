#pragma once
// When a failed ad load tries again: 30 s after the first failure, doubling after each failure
// in a row up to 5 minutes; a load that fills starts from 30 s again. The wait is unscaled time
// (slow motion does not stretch it). Each controller holds one and runs the wait as its routine
// "CR_RetryLoad":
//
//     StartRoutine("CR_RetryLoad", retry.After(name, [self] { if (auto* c = self.get()) c->LoadAd(); }));
#include <functional>
#include <string>

#include "engine/core/Routine.h"

class AdLoadRetry {
public:
    static constexpr double kFirstSeconds = 30;
    static constexpr double kLongestSeconds = 5 * 60;

    // The wait before the next try, which the failure just now doubles for the one after.
    double NextDelay();
    // A load filled: the next failure waits kFirstSeconds again.
    void Filled() { next = kFirstSeconds; }

    // Logs "Retrying the <what> load in N s.", waits NextDelay() seconds of unscaled time, then
    // calls `load`.
    engine::Routine After(const std::string& what, std::function<void()> load);

private:
    double next = kFirstSeconds;
};
