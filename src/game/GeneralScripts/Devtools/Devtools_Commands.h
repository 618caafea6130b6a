#pragma once
// The game's developer console: Devtools with the game's own command, "UnlockAll", which sets
// forceUnlock on every stage of the stage library, so every stage counts as unlocked (until
// the program ends: nothing of it is saved).
#include <string>
#include <vector>

#include "game/GeneralAsset/Devtools/Devtools.h"

namespace engine {
class GameObject;
}

class Devtools_Commands : public Devtools {
public:
    // The service object "Devtools" (a root of the active scene) with the console on it.
    static Devtools_Commands* Build();

    void ExRun(const std::vector<std::string>& args) override;
};
