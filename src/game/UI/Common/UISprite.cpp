/*
 * Looks a picture up in the library and clamps the texture it uses, which also affects other
 * sprites sharing that texture.
 */
#include "game/UI/Common/UISprite.h"

#include "game/Lib/Lib.h"

std::shared_ptr<engine::Sprite> UISprite(std::string_view id) {
    Lib* lib = Lib::instance();
    if (!lib) return nullptr;
    std::shared_ptr<engine::Sprite> sprite = lib->icon().GetByID(id);
    if (sprite && sprite->texture) sprite->texture->wrapMode = engine::WrapMode::Clamp;
    return sprite;
}
