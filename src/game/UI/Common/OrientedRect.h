#pragma once
// A rectangle arranged one way on a portrait screen and another on a landscape one: the two
// arrangements are kept as inactive template children ("portrait", "landscape") of the element,
// and a RectSwitcher copies the one that fits its parent's shape in every layout pass.
//
//     OrientRect(box, RectPlacement::Bottom({500, 250}, 40), RectPlacement::Bottom({760, 200}, 20));
#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class RectSwitcher;

struct RectPlacement {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100};
    glm::vec2 anchoredPosition{0};

    // Centred in the parent, `size` big, moved by `offset`.
    static RectPlacement Centre(glm::vec2 size, glm::vec2 offset = {0, 0});
    // Along the parent's bottom edge, `size` big, `margin` above it.
    static RectPlacement Bottom(glm::vec2 size, float margin);
    // Over the parent, `left`, `right`, `top` and `bottom` in from its edges.
    static RectPlacement Inset(float left, float right, float top, float bottom);

    void ApplyTo(engine::RectTransform& rect) const;
};

// Arranges `o` by `portrait` or `landscape` from now on (applied at once by the shape of its
// parent as it is now).
RectSwitcher* OrientRect(engine::GameObject* o, const RectPlacement& portrait,
                         const RectPlacement& landscape);
