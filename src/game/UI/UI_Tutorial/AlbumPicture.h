#pragma once
// One page of a tutorial album: a picture (with an optional Japanese version) and the
// string-library key of its caption.
#include <memory>
#include <string>

#include "game/SL/ltextureEnJp.h"

namespace engine {
class Texture2D;
}

struct AlbumPicture {
    // The page's picture by language; borrowed from `pictureEn` / `pictureJp` below.
    ltexture texture;
    // The caption's string-library key ("Tutorial_Move001"); empty: no caption.
    std::string SLID_subtitle;
    // A picture file the album names for another build of the game; the game does not load it.
    std::string webglJapaneseTranslation;

    // The pictures `texture` points at, owned here (null when the page has none).
    std::shared_ptr<engine::Texture2D> pictureEn;
    std::shared_ptr<engine::Texture2D> pictureJp;

    // The picture `texture` chooses for the current language, as a shared handle for a raw image
    // (null when the page has none).
    std::shared_ptr<engine::Texture2D> Shown() const;
};
