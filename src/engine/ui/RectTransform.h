#pragma once
// The layout rectangle of a canvas element, beside its Transform. The rectangle is placed in the
// parent's rectangle by anchors (fractions of the parent's size), a pivot (fraction of its own
// size), an anchored position (pivot offset from the anchor reference point) and a size delta
// (what is added to the size that the anchors span):
//   size = (anchorMax - anchorMin) * parentSize + sizeDelta
//   local position = parent.rect.min + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// The fields are public; the canvas re-applies them every frame before layout and drawing, and
// every query (rect, world corners) applies them first, so reads after writes are consistent.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 anchoredPosition{0.0f};

    // The rectangle in its own local space (pivot at the origin).
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // Bottom-left, top-left, top-right, bottom-right, in world space (the canvas's world is screen
    // pixels for a screen-space canvas).
    std::array<glm::vec3, 4> GetWorldCorners() const;
    Rect WorldRect() const;  // bounds of the world corners in x and y

    void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin = min, anchorMax = max; }
    // Stretches over the whole parent (anchors 0..1, zero size delta and position).
    void StretchToParent();
    // Changes sizeDelta so that the size along the axis (0 x, 1 y) becomes `size`.
    void SetSizeWithCurrentAnchors(int axis, float size);

    RectTransform* parentRect() const;
    // Sets the transform's local position from the fields, for this element only.
    void Apply() const;
    // Applies this element and all elements below it.
    void ApplyTree() const;
    // Applies the chain from the top-most rectangle down to this one.
    void ApplyChain() const;

    // True while a layout component owns the fields (they are written every frame by it).
    bool drivenByLayout = false;
};

// Makes a canvas element: a GameObject with a RectTransform, under `parent` (its transform).
GameObject* CreateUIObject(const std::string& name, GameObject* parent = nullptr);
// The element's RectTransform (adds one when missing).
RectTransform& RectOf(GameObject& object);

}  // namespace engine
