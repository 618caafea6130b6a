#pragma once
// The frame clock. The engine never reads the wall clock: the platform (or a test) hands each
// frame's real duration to World::Step, which fills these in. Seconds throughout.
namespace engine {

struct Time {
    float deltaTime = 0;          // this frame, scaled by timeScale
    float unscaledDeltaTime = 0;  // this frame, real (clamped) time
    double time = 0;              // sum of deltaTime since start
    double unscaledTime = 0;      // sum of unscaledDeltaTime since start
    double realtimeSinceStartup = 0;  // platform real time; headless, equals unscaledTime
    float timeScale = 1;          // 1, or 0.2 in slow motion
    int frameCount = 0;           // frames begun so far; 1 during the first frame
    // The longest frame we accept: a debugger pause must not throw the pancake off screen.
    float maximumDeltaTime = 1.0f / 3.0f;

    static Time& Current();
};

}  // namespace engine
