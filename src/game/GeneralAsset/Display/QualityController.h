#pragma once
// Output resolution and frame-rate settings. ScaleResolution shrinks the screen's resolution by
// a share of the resolution it had when first asked (remembered once, so repeated calls never
// shrink step by step) and goes full screen; SetFrameRate sets the engine's frame-rate cap.
// Nothing in the game calls them; they stay available to the scene's wiring. State per World.
class QualityController {
public:
    // The screen size remembered on the first ScaleResolution; -1 until then.
    static int originalResolutionW();
    static int originalResolutionH();

    // rate limited to [0.25, 1]; resolution (rate * w, rate * h) of the remembered size, each
    // rounded to the nearest whole number (halves to even), full screen.
    static void ScaleResolution(float rate);
    // The engine's target frame rate (engine::Display::targetFrameRate).
    static void SetFrameRate(int fps);
};
