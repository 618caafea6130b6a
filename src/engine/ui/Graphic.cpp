/*
 * Pointer hits are tested in the element's own local space, so a rotated or scaled element is
 * still compared with its plain, upright rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return RectOf(gameObject()); }

bool Graphic::ContainsScreenPoint(glm::vec2 screenPoint) const {
    RectTransform& r = rectTransform();
    r.ApplyChain();
    // The screen point enters the canvas transform as a position at z = 0, and only x and y of the
    // result count.
    glm::vec3 local = transform().InverseTransformPoint({screenPoint, 0});
    return r.rect().Contains(glm::vec2(local));
}

void Graphic::CrossFadeAlpha(float targetAlpha) { color.w = targetAlpha; }

}  // namespace engine
