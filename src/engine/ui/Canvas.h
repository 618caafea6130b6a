#pragma once
// The root of a screen-space user interface. Its RectTransform covers the screen; its world space
// is screen pixels (origin bottom-left). With a reference resolution it scales like a phone UI:
// the canvas is `referenceResolution` big in canvas units, scaled by
//   scaleFactor = 2 ^ lerp(log2(screen.x / ref.x), log2(screen.y / ref.y), matchWidthOrHeight).
// Canvases draw after the 3D cameras, lower sortingOrder first.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;
    // Zero: one canvas unit per pixel (times `scaleFactor` as set).
    glm::vec2 referenceResolution{0, 0};
    float matchWidthOrHeight = 0.5f;  // 0 width, 1 height
    float scaleFactor = 1;            // computed when referenceResolution is set

    // Fits the root rectangle to a screen of that size (pixels). Called every frame by the UI.
    void FitScreen(glm::vec2 screenPixels);
    glm::vec2 screenSize() const { return screen; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 screen{0, 0};
};

}  // namespace engine
