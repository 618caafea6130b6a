/*
 * Keeps a full-screen ad's canvas fitted to the screen and measures its age in unscaled time, both
 * of which rely on Opened having run first.
 */
#include "engine/platform/ads/offline/OfflineFullScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {

void OfflineFullScreen::Opened(std::function<float()> scale) {
    canvas = gameObject().GetComponent<Canvas>();
    displayScale = std::move(scale);
    openedAt = world().time.unscaledTime;
}

double OfflineFullScreen::elapsed() const { return world().time.unscaledTime - openedAt; }

void OfflineFullScreen::Update() {
    if (Canvas* c = canvas.get(); c && displayScale) {
        c->scaleFactor = displayScale();
        c->FitScreen(Input::Current().screenSize());
    }
    // Runs after the fit, so the layout can read this frame's canvas size.
    Layout();
}

}  // namespace engine
