/*
 * Finds the owning handle of the picture chosen for the language by comparing raw addresses.
 */
#include "game/UI/UI_Tutorial/AlbumPicture.h"

#include "engine/render/Texture2D.h"

std::shared_ptr<engine::Texture2D> AlbumPicture::Shown() const {
    const engine::Texture* chosen = texture.value();
    if (chosen && chosen == pictureJp.get()) return pictureJp;
    if (chosen && chosen == pictureEn.get()) return pictureEn;
    return nullptr;
}
