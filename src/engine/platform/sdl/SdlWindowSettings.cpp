/*
 * Compares the Display's wishes with the values last applied, and touches the window only where
 * they differ. Resolution, full screen and orientation carry serials, so each new serial is acted
 * on once. Start() must run before Apply(), or the differences would be measured against zeros.
 */
#include "engine/platform/sdl/SdlWindowSettings.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/platform/RealClock.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

void SdlWindowSettings::Start(bool vsync) {
    display.vSyncCount = vsync ? 1 : 0;
    appliedSwapInterval = display.vSyncCount;
    appliedResolution = display.resolutionRequest().serial;
    appliedOrientation = display.orientationSerial;
    appliedFullScreen = display.fullScreenSerial;
#ifndef __EMSCRIPTEN__
    SDL_GL_SetSwapInterval(appliedSwapInterval);
#endif
}

void SdlWindowSettings::Apply() {
    if (display.vSyncCount != appliedSwapInterval) {
        appliedSwapInterval = display.vSyncCount;
#ifndef __EMSCRIPTEN__
        // Counts above 1 still wait for one refresh: a vSyncCount of 2 sets an interval of 1.
        SDL_GL_SetSwapInterval(appliedSwapInterval > 0 ? 1 : 0);
#endif
    }
    if (const Display::ResolutionRequest& r = display.resolutionRequest(); r.serial != appliedResolution) {
        appliedResolution = r.serial;
#ifndef __EMSCRIPTEN__
        // A request without a positive size is marked as applied but changes nothing.
        if (r.width > 0 && r.height > 0) {
            SDL_SetWindowFullscreen(window.handle(), r.fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
            SDL_SetWindowSize(window.handle(), r.width, r.height);
            screenChanged();
        }
#endif
    }
    if (display.fullScreenSerial != appliedFullScreen) {
        appliedFullScreen = display.fullScreenSerial;
#ifndef __EMSCRIPTEN__
        SDL_SetWindowFullscreen(window.handle(), display.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        screenChanged();
        // HoldOrientation() does nothing in full screen, so an orientation set meanwhile is
        // enforced here on the way out.
        HoldOrientation();
#endif
    }
    if (display.orientationSerial != appliedOrientation) {
        appliedOrientation = display.orientationSerial;
        HoldOrientation();
    }
}

void SdlWindowSettings::Resized() {
    // The player resized the window across to the other shape: a fixed orientation turns it
    // back (our own turn's echo is let through).
    if (clock.Now() - lastTurn > kTurnEchoSeconds) HoldOrientation();
}

void SdlWindowSettings::HoldOrientation() {
#ifndef __EMSCRIPTEN__
    SDL_Window* handle = window.handle();
    const bool wantLandscape = display.orientation == Display::Orientation::Landscape;
    const bool wantPortrait = display.orientation == Display::Orientation::Portrait;
    if (!wantLandscape && !wantPortrait) return;
    if (SDL_GetWindowFlags(handle) & SDL_WINDOW_FULLSCREEN) return;  // also the desktop kind
    int ww = 0, wh = 0;
    SDL_GetWindowSize(handle, &ww, &wh);
    if (!((wantLandscape && ww < wh) || (wantPortrait && ww > wh))) return;
    // Starts as the swapped size, so the fit stays 1 if SDL cannot fill in the desktop's bounds.
    SDL_Rect usable{0, 0, wh, ww};
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(handle), 0), &usable);
    // Shrinks but never enlarges: a 1280 x 720 window turned to portrait wants 720 x 1280; with
    // 1920 x 1040 usable the fit is 0.8125, giving 585 x 1040.
    const float fit =
        std::min({1.0f, float(usable.w) / float(std::max(wh, 1)), float(usable.h) / float(std::max(ww, 1))});
    SDL_SetWindowSize(handle, std::max(1, int(float(wh) * fit)), std::max(1, int(float(ww) * fit)));
    // Resized() measures from this time, so the size event caused by the turn does not start
    // another one.
    lastTurn = clock.Now();
    screenChanged();
#endif
}

}  // namespace engine
