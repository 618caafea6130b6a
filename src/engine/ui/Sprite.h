#pragma once
// A picture cut from a texture: a pixel rectangle of it, with 9-slice borders for panels and
// buttons that stretch without stretching their corners.
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/Texture2D.h"
#include "engine/ui/Rect.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;               // in texture pixels; empty means the whole texture
    glm::vec4 border{0};     // left, bottom, right, top, in texture pixels
    float pixelsPerUnit = 100;

    Rect PixelRect() const {
        if (rect.width > 0 && rect.height > 0) return rect;
        return texture ? Rect{0, 0, float(texture->width()), float(texture->height())} : Rect{};
    }
    bool HasBorder() const { return border != glm::vec4(0); }
    static std::shared_ptr<Sprite> FromTexture(std::string name, std::shared_ptr<Texture2D> texture,
                                               glm::vec4 border = glm::vec4(0));
};

}  // namespace engine
