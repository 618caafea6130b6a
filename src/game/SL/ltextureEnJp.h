#pragma once
// A picture with an optional Japanese version, as the tutorial album pages use it: the Japanese
// picture shows only when there is one, so an album may leave it out.
// The textures are borrowed from the asset cache, which outlives every scene.
#include "game/SL/lstring.h"

namespace engine {
class Texture;
}

class ltexture {
public:
    const engine::Texture* en = nullptr;
    const engine::Texture* jp = nullptr;

    // jp while the current language is Jp and jp is set, else en.
    const engine::Texture* value() const {
        return lstring::CurrentLanguage() == LanguageType::Jp && jp ? jp : en;
    }
};
