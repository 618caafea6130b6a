/*
 * Keeps the canvas registered with the UI system while enabled, and turns a screen size in pixels
 * into a scale factor and a matching root rectangle.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::Awake() {
    RectOf(gameObject());
    FitScreen(Input::Current().screenSize());
}

void Canvas::OnEnable() { UISystem::Current().Register(this); }
void Canvas::OnDisable() { UISystem::Current().Unregister(this); }

void Canvas::FitScreen(glm::vec2 screenPixels) {
    screen = screenPixels;
    if (referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
        float lw = std::log2(screen.x / referenceResolution.x);
        float lh = std::log2(screen.y / referenceResolution.y);
        // With a 1000 x 1000 reference, a 2000 x 1000 screen and match 0.5, lw is 1 and lh is 0,
        // giving 2^0.5, about 1.41.
        scaleFactor = std::exp2(lw + (lh - lw) * matchWidthOrHeight);
    }
    float s = scaleFactor > 0 ? scaleFactor : 1;
    RectTransform& r = RectOf(gameObject());
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0.5f, 0.5f};
    // The local scale below multiplies the division by s back, so the rectangle covers the screen
    // exactly.
    r.sizeDelta = screen / s;
    r.anchoredPosition = screen * 0.5f;
    transform().SetLocalScale({s, s, 1});
    r.Apply();
}

}  // namespace engine
