#pragma once
// A small value that tells when a span of game time has passed or the player has tapped.
//
//     Wait wait(3);                      // three seconds, or a tap
//     co_await engine::Until([&] { return wait.IsDone(); });
//
// The tap is the pan input's "click" (primary button or touch went down this frame, false while
// input is locked). The input owner hands it in with Wait::SetClickSource; without a source no
// tap is ever seen.
#include <functional>

class Wait {
public:
    // Done `time` seconds of scaled game time from now.
    explicit Wait(float time);

    // Seconds of game time (since start) at which the wait is over.
    float until = 0;

    // Now >= until, or the player tapped in this frame.
    bool IsDone() const;

    // Per World: what tells whether the player tapped in this frame.
    static void SetClickSource(std::function<bool()> click);
};
