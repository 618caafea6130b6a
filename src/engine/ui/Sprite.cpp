/*
 * Wraps a whole texture as a shared Sprite: rect stays empty, so PixelRect() reports the texture's
 * full size.
 */
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<Texture2D> texture, glm::vec4 border) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->texture = std::move(texture);
    s->border = border;
    return s;
}

}  // namespace engine
