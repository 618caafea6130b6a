#pragma once
// A picture that differs by language. Only English and Japanese pictures are ever shown: the
// Indonesian slot is kept for the data but never selected.
// The textures are borrowed from the asset cache, which outlives every scene.
#include "game/SL/lstring.h"

namespace engine {
class Texture;
}

class LTexture {
public:
    LTexture() = default;
    LTexture(const engine::Texture* en, const engine::Texture* jp) : en(en), jp(jp) {}

    const engine::Texture* en = nullptr;
    const engine::Texture* jp = nullptr;
    const engine::Texture* id = nullptr;

    // jp while the current language is Jp, else en.
    const engine::Texture* value() const { return lstring::CurrentLanguage() == LanguageType::Jp ? jp : en; }
};
