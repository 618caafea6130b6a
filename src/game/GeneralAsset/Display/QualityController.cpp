/*
 * Sets the screen resolution as a share of a remembered size, and the frame-rate cap. The size
 * lives in the World's registry and is read from the screen on the first ScaleResolution.
 */
#include "game/GeneralAsset/Display/QualityController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/Graphics.h"

namespace {
struct OriginalResolution {
    int w = -1;
    int h = -1;
};
OriginalResolution& State() { return engine::World::Current().registry.Get<OriginalResolution>(); }
}  // namespace

int QualityController::originalResolutionW() { return State().w; }
int QualityController::originalResolutionH() { return State().h; }

void QualityController::ScaleResolution(float rate) {
    rate = std::clamp(rate, 0.25f, 1.0f);
    OriginalResolution& original = State();
    // Negative means nothing is remembered yet. If a first call at 0.5 turns 1920 by 1080 into 960
    // by 540, a later call at 1 brings back 1920 by 1080.
    if (original.w < 0 || original.h < 0) {
        const engine::Graphics& g = engine::Graphics::Current();
        original.w = g.screenWidth();
        original.h = g.screenHeight();
    }
    // nearbyint rounds halves to even in the default rounding mode.
    const int w = int(std::nearbyint(double(rate) * original.w));
    const int h = int(std::nearbyint(double(rate) * original.h));
    engine::Display::Current().SetResolution(w, h, true);
}

void QualityController::SetFrameRate(int fps) { engine::Display::Current().targetFrameRate = fps; }
