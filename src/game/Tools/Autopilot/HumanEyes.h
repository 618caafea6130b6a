#pragma once
// What a person sees of an attempt: the view of `lag` seconds ago, but with the pan (and the
// foods lying on it, carried along) where the pan is now, since one knows where one's own hand
// is. With lag 0 it is the view as it is.
#include <deque>

#include "game/Tools/Autopilot/PilotView.h"

class HumanEyes {
public:
    // Remembers `now` (seen at `time`) and returns the view to act on.
    PilotView See(const PilotView& now, double time, float lag);
    void Forget() { seen.clear(); }

private:
    struct Seen {
        double time;
        PilotView view;
    };
    std::deque<Seen> seen;
};
