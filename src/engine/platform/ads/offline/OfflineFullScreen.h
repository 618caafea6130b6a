#pragma once
// What the offline network's full-screen screens (OfflineInterstitialScreen, OfflineRewardedScreen)
// share: a canvas root of their own in front of everything, fitted to the screen at the
// network's display scale every frame before the screen lays itself out, the unscaled time since
// it opened, and the tap that counts as a click.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;

class OfflineFullScreen : public Component {
public:
    std::function<void()> onClick;
    // Pixels per dp, asked every frame (the window may move to another screen).
    std::function<float()> displayScale;

    // Unscaled seconds since the screen opened.
    double elapsed() const;
    // Fits the canvas to the screen, then lays the screen out.
    void Update() override;

protected:
    // Called by the screen's Build once it is on its canvas root: the screen opens now.
    void Opened(std::function<float()> scale);
    virtual void Layout() = 0;

private:
    double openedAt = 0;  // unscaled time
    Ref<Canvas> canvas;
};

}  // namespace engine
