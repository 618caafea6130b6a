#pragma once
// What the game's window does around the frames, shared by the desktop's main and the
// browser's: the renderers and the audio device at start, the start-up scenes, the drawable
// size, the window's own keys (Escape quits, F11 switches full screen) and the release of every
// GPU resource before the context goes.
#include "engine/platform/App.h"

struct GameCallbackOptions {
    bool sandbox = false;  // developers' free play on the main scene
    bool unpaced = false;  // frames follow each other at once: no frame cap, no pacer in the scene
};

engine::AppCallbacks GameCallbacks(const GameCallbackOptions& options);
