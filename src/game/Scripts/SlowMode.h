#pragma once
// Whether slow motion is unlocked. Not saved: every launch starts locked, and watching the
// rewarded video (the in-game display's offer) unlocks it for the rest of the run.
class SlowMode {
public:
    static bool IsAllowed();
    static void Allow();
    // Nothing is stored, so nothing to load.
    static void LoadData() {}
};
