#pragma once
// What the game asks of the application's life, per World: keep the screen from dimming and
// sleeping, and keep running while the window is not focused. The windowed loop (App.h) applies
// both before each frame; headless runs only record them.
//
// By default the screen sleeps as the system says and the loop pauses while unfocused: after
// the window loses the focus it reads events but steps no frame until the focus comes back
// (a window that never had a focus event, an offscreen one say, never pauses).
namespace engine {

class World;

class AppPolicy {
public:
    static AppPolicy& Current();
    static AppPolicy& Of(World& world);

    // The screen never dims or sleeps (false: the system's setting decides).
    bool neverSleep = false;
    // Frames go on while the window is unfocused.
    bool runInBackground = false;
};

}  // namespace engine
