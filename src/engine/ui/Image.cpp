/*
 * Turns an image's rectangle, sprite and type into textured quads in local space. Populate first
 * settles a position range and a matching texture range, optionally narrowed to the sprite's
 * aspect. Sliced then emits up to nine quads and returns, while Filled trims both ranges and
 * shares the final single quad with Simple. A Sliced image whose sprite has no border also ends at
 * that single quad.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

const Texture* Image::mainTexture() const { return sprite ? sprite->texture.get() : nullptr; }

void Image::SetNativeSize() {
    if (!sprite) return;
    Rect px = sprite->PixelRect();
    rectTransform().sizeDelta = {px.width, px.height};
}

void Image::Populate(UIMesh& mesh) const {
    Rect r = rectTransform().rect();
    glm::vec2 lo = r.min(), hi = r.max();
    glm::vec2 uvLo{0, 0}, uvHi{1, 1};
    glm::vec2 texSize{1, 1};
    if (sprite && sprite->texture) {
        texSize = {float(sprite->texture->width()), float(sprite->texture->height())};
        Rect px = sprite->PixelRect();
        uvLo = px.min() / texSize;
        uvHi = px.max() / texSize;
        if (preserveAspect && px.width > 0 && px.height > 0) {
            float aspect = px.width / px.height;
            glm::vec2 size = hi - lo;
            // Too wide for the sprite: the height stays and the spare width is split by the pivot.
            // A square sprite in a 200 x 100 rectangle with pivot.x 0.5 becomes 100 wide, starting
            // 50 further right.
            if (size.x / std::max(size.y, 1e-6f) > aspect) {
                float w = size.y * aspect;
                lo.x += (size.x - w) * rectTransform().pivot.x;
                hi.x = lo.x + w;
            } else {
                float h = size.x / aspect;
                lo.y += (size.y - h) * rectTransform().pivot.y;
                hi.y = lo.y + h;
            }
        }
    }

    if (type == Type::Sliced && sprite && sprite->HasBorder()) {
        // Border widths in canvas units, shrunk when the rectangle is smaller than the borders.
        glm::vec4 b = sprite->border * pixelsPerUnitMultiplier;
        glm::vec2 size = hi - lo;
        // Borders of 30 + 30 in a width of 40 give sx = 2/3, so each is drawn 20 wide and the
        // middle column collapses. Each axis shrinks separately.
        float sx = (b.x + b.z) > size.x ? size.x / (b.x + b.z) : 1.0f;
        float sy = (b.y + b.w) > size.y ? size.y / (b.y + b.w) : 1.0f;
        float xs[4] = {lo.x, lo.x + b.x * sx, hi.x - b.z * sx, hi.x};
        float ys[4] = {lo.y, lo.y + b.y * sy, hi.y - b.w * sy, hi.y};
        Rect px = sprite->PixelRect();
        // Texture cuts use the unscaled border, so a shrunk or multiplied border still shows its
        // whole strip of the sprite.
        float us[4] = {px.x / texSize.x, (px.x + sprite->border.x) / texSize.x,
                       (px.x + px.width - sprite->border.z) / texSize.x, (px.x + px.width) / texSize.x};
        float vs[4] = {px.y / texSize.y, (px.y + sprite->border.y) / texSize.y,
                       (px.y + px.height - sprite->border.w) / texSize.y, (px.y + px.height) / texSize.y};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Drops cells without area, such as a collapsed middle or a side with no border.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
            }
        return;
    }

    if (type == Type::Filled) {
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        if (!fillFromEnd) {
            // Position and texture range are cut by the same share, so the sprite is revealed
            // rather than squeezed: 0.25 of a 200 wide image draws 50 units with the first quarter
            // of its texture range.
            hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * f;
            uvHi[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * f;
        } else {
            lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * f;
            uvLo[axis] = uvHi[axis] - (uvHi[axis] - uvLo[axis]) * f;
        }
    }
    mesh.AddQuad(lo, hi, uvLo, uvHi, color);
}

void RawImage::Populate(UIMesh& mesh) const {
    Rect r = rectTransform().rect();
    mesh.AddQuad(r.min(), r.max(), uvRect.min(), uvRect.max(), color);
}

}  // namespace engine
