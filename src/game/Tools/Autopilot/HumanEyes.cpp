#include "game/Tools/Autopilot/HumanEyes.h"

PilotView HumanEyes::See(const PilotView& now, double time, float lag) {
    seen.push_back({time, now});
    while (seen.size() > 1 && seen[1].time <= time - lag + 1e-6) seen.pop_front();
    if (lag <= 0) return now;
    PilotView view = seen.front().view;
    // Foods that have come or gone since are seen as they were: none of them is missing from
    // the list the pilot looks things up in, and none is known before it was seen.
    view.inGame = now.inGame;
    view.panFree = now.panFree;
    view.pan = now.pan;
    view.panVelocity = now.panVelocity;
    for (PilotView::FoodView& f : view.foods) {
        if (!f.onPan()) continue;
        f.position.x = now.pan.x + f.relative.x;
        f.position.z = now.pan.z + f.relative.z;
    }
    return view;
}
