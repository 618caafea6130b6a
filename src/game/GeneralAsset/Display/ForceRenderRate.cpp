#include "game/GeneralAsset/Display/ForceRenderRate.h"

#include "engine/platform/Display.h"
#include "engine/platform/RealClock.h"
#include "game/Services/Instance.h"

ForceRenderRate* ForceRenderRate::instance() { return RequiredInstance(&SceneServices::forceRenderRate, "ForceRenderRate"); }

void ForceRenderRate::Start() {
    engine::Display& display = engine::Display::Of(world());
    display.vSyncCount = 0;
    display.targetFrameRate = 9999;
    currentFrameTime = engine::RealTime::Of(world()).Now();
    StartRoutine("WaitForNextFrame", WaitForNextFrame());
}

engine::Routine ForceRenderRate::WaitForNextFrame() {
    // The frame it starts in is not paced; the grid counts from the start.
    co_await engine::NextFrame();
    for (;;) {
        co_await engine::EndOfFrame();
        if (holdOff) {
            currentFrameTime = engine::RealTime::Of(world()).Now();
            continue;
        }
        // The World's clock as it is now (a test may have replaced it).
        engine::FramePacer pacer(engine::RealTime::Of(world()));
        pacer.SetCurrentFrameTime(currentFrameTime);
        last = pacer.EndFrame(Rate);
        currentFrameTime = pacer.currentFrameTime();
    }
}
