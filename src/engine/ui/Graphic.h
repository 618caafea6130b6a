#pragma once
// Base of every visible canvas element (images, raw images, texts). A graphic draws into its
// RectTransform's rectangle and, when `raycastTarget`, catches pointer rays there — even when
// fully transparent, as a blocker must.
#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Texture;
class Material;
class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    // Multiplies `color` when drawn; buttons use it for their state looks.
    glm::vec4 tint{1, 1, 1, 1};
    bool raycastTarget = true;
    // Optional material (a custom UI shader); null draws with the default UI shader.
    std::shared_ptr<Material> material;

    RectTransform& rectTransform() const;
    // Builds the geometry in the element's local space (its rect, pivot at the origin).
    virtual void Populate(UIMesh& mesh) const = 0;
    virtual const Texture* mainTexture() const { return nullptr; }
    // Whether the texture holds only coverage in its alpha (text glyphs).
    virtual bool IsAlphaTexture() const { return false; }
    // Whether a screen point inside the rectangle really hits (an image may refuse by alpha).
    virtual bool IsRaycastLocationValid(glm::vec2 /*screenPoint*/) const { return true; }
    // The screen point is inside the element's rectangle (in its own local space).
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    void CrossFadeAlpha(float targetAlpha);  // immediate: sets color.a
};

}  // namespace engine
