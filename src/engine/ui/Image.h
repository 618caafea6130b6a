#pragma once
// A sprite (or a plain colour without one) in the element's rectangle: simple (stretched),
// sliced (9-slice by the sprite's borders) or filled (a horizontal or vertical share).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;       // 0..1, for Filled
    bool fillFromEnd = false;   // fill from the right (top) instead of the left (bottom)
    bool preserveAspect = false;
    // Sliced: canvas units per sprite border pixel (1 keeps the borders at texture size).
    float pixelsPerUnitMultiplier = 1;

    void Populate(UIMesh& mesh) const override;
    const Texture* mainTexture() const override;
    // Size delta to show the sprite at its pixel size.
    void SetNativeSize();
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Populate(UIMesh& mesh) const override;
    const Texture* mainTexture() const override { return texture.get(); }
};

}  // namespace engine
