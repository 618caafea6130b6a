#pragma once
// Paces frames to `Rate` frames per second on the real-time clock instead of the display's
// vertical synchronisation: when it starts it switches vsync off and lifts the engine's frame
// cap (9999), then, at the end of every frame after the first, it sleeps and spins until that
// frame's due time on a fixed grid from the start (engine::FramePacer: sleep for all but the last
// millisecond, spin the rest). A late frame does not move the grid; a change of Rate counts from the
// next due time. One in the scene, found on first use; blocks the main thread while it waits.
#include "engine/core/Component.h"
#include "engine/platform/FramePacer.h"
#include "engine/core/Routine.h"

class ForceRenderRate : public engine::Component {
public:
    static ForceRenderRate* instance();

    // Frames per second; the frame-rate option sets 20, 30, 40, 50 or 60.
    float Rate = 50;
    // When the next frame is due (after a frame's wait: the one just ended), real seconds of the
    // World's clock (engine::RealTime).
    double currentFrameTime = 0;

    // While set, frames end without waiting: the start-up's set-up steps, one a frame behind the
    // loading bar, run as fast as the machine allows. The grid starts again from the frame that
    // ends after it is cleared.
    bool holdOff = false;

    // What the last end-of-frame wait did (for measurements).
    const engine::FramePacer::Wait& lastWait() const { return last; }

    void Start() override;

private:
    engine::Routine WaitForNextFrame();
    engine::FramePacer::Wait last;
};
