/*
 * Checks that a text held in three languages, and a picture held in an English and a Japanese
 * version, give the one that fits the current language. The language comes from a GameLanguage
 * holder in the current world, so a test that needs one makes its TestWorld first and then calls
 * MakeHolder. Values are looked up on each read: switching the holder changes the next value()
 * without any refresh. With no holder, or with a language outside the declared ones, English is
 * read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/SL/LSprite.h"
#include "game/SL/LTexture.h"
#include "game/SL/lstring.h"
#include "game/SL/ltextureEnJp.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Needs a living TestWorld. The returned pointer is borrowed and lets a test switch the language
// again later.
GameLanguage* MakeHolder(LanguageType language) {
    auto* holder = testing_support::MakeService(&SceneServices::gameLanguage, "GameLanguage");
    holder->SetCurrentLanguage(language);
    return holder;
}

TEST(lstring, ReadsEnglishWithoutLanguageHolder) {
    TestWorld world;
    lstring text("Yes", "はい", "Ya");
    EXPECT_EQ(text.value(), "Yes");
    EXPECT_EQ(lstring::Select(1, 2, 3), 1);
}

TEST(lstring, ValueAndSelectFollowTheHolder) {
    TestWorld world;
    GameLanguage* holder = MakeHolder(LanguageType::Jp);
    lstring text("Yes", "はい", "Ya");
    EXPECT_EQ(text.value(), "はい");
    EXPECT_EQ(text.ToString(), "はい");
    EXPECT_EQ(lstring::Select(1, 2, 3), 2);
    holder->SetCurrentLanguage(LanguageType::Id);
    EXPECT_EQ(text.value(), "Ya");
    EXPECT_EQ(lstring::Select(1, 2, 3), 3);
    // A value outside the declared ones (a damaged save) reads English.
    holder->SetCurrentLanguage(static_cast<LanguageType>(7));
    EXPECT_EQ(text.value(), "Yes");
}

TEST(lstring, IndexerReadsAndWritesEachLanguage) {
    lstring text;
    text[LanguageType::Jp] = "いいえ";
    text[LanguageType::Id] = "Tidak";
    // An undeclared language writes to the English slot too, matching what reading does, so "No"
    // ends up as the English text.
    text[static_cast<LanguageType>(9)] = "No";
    EXPECT_EQ(text, lstring("No", "いいえ", "Tidak"));
    EXPECT_EQ(lstring("same").ToLongString(), "(same, same, same)");
}

TEST(lstring, ConcatenatesPerLanguage) {
    lstring a("Stage ", "ステージ", "Tahap ");
    EXPECT_EQ(a + lstring("1", "一", "satu"), lstring("Stage 1", "ステージ一", "Tahap satu"));
    // A plain string is added to each of the three texts.
    EXPECT_EQ(a + "7", lstring("Stage 7", "ステージ7", "Tahap 7"));
    EXPECT_TRUE(a.Equals(lstring("Stage ", "ステージ", "Tahap ")));
    // Only the trailing space of the Indonesian text differs; a difference in one language is
    // enough to make two texts unequal.
    EXPECT_FALSE(a.Equals(lstring("Stage ", "ステージ", "Tahap")));
}

TEST(LocalizedPictures, JapanesePictureOnlyInJapanese) {
    TestWorld world;
    // Only the addresses matter: the pictures are borrowed, never read here.
    int storage[4] = {};
    // Four separate ints give four distinct addresses, so comparing pointers tells which picture
    // was picked.
    auto* en = reinterpret_cast<const engine::Texture*>(&storage[0]);
    auto* jp = reinterpret_cast<const engine::Texture*>(&storage[1]);
    auto* enSprite = reinterpret_cast<const engine::Sprite*>(&storage[2]);
    auto* jpSprite = reinterpret_cast<const engine::Sprite*>(&storage[3]);
    LTexture texture(en, jp);
    LSprite sprite(enSprite, jpSprite);
    ltexture page{en, jp};
    // Without a Japanese picture, Japanese falls back to the English one instead of giving null.
    ltexture englishOnly{en, nullptr};
    GameLanguage* holder = MakeHolder(LanguageType::Id);
    EXPECT_EQ(texture.value(), en);  // the Indonesian slot is never selected
    EXPECT_EQ(sprite.value(), enSprite);
    EXPECT_EQ(page.value(), en);
    holder->SetCurrentLanguage(LanguageType::Jp);
    EXPECT_EQ(texture.value(), jp);
    EXPECT_EQ(sprite.value(), jpSprite);
    EXPECT_EQ(page.value(), jp);
    EXPECT_EQ(englishOnly.value(), en);
}

}  // namespace
