#pragma once
// A sprite image that differs by language. Only English and Japanese images are ever shown: the
// Indonesian slot is kept for the data but never selected.
// The sprites are borrowed from the asset cache, which outlives every scene.
#include "game/SL/lstring.h"

namespace engine {
struct Sprite;
}

class LSprite {
public:
    LSprite() = default;
    LSprite(const engine::Sprite* en, const engine::Sprite* jp) : en(en), jp(jp) {}

    const engine::Sprite* en = nullptr;
    const engine::Sprite* jp = nullptr;
    const engine::Sprite* id = nullptr;

    // jp while the current language is Jp, else en.
    const engine::Sprite* value() const { return lstring::CurrentLanguage() == LanguageType::Jp ? jp : en; }
};
