/*
 * Checks how the game's language is picked, stored and announced. The fixture puts one
 * GameLanguage into a fresh TestWorld and counts its OnChange calls. A launch is played by saving
 * a preference or overriding the device language and then calling LoadData, so both must be in
 * place before that call. The outcome is read from the holder and, through Stored, from the
 * preferences, while the count tells an announced change from a silent one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/platform/SystemLanguage.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/SL/ILanguage.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Notes every language change it hears of.
struct Listener : engine::Component, ILanguage {
    // A list rather than the last value, so that a second call for the same change would show.
    std::vector<LanguageType> heard;
    void OnLanguageChange(LanguageType language) override { heard.push_back(language); }
};

class GameLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        holder = testing_support::MakeService(&SceneServices::gameLanguage, "GameLanguage");
        holder->OnChange = [this] { ++changes; };
    }
    // A missing value and a stored En both come back as En here; only the check on LoadData's
    // result tells them apart.
    LanguageType Stored() {
        LanguageType stored = LanguageType::En;
        EXPECT_TRUE(GameLanguage::prefs().LoadData("currentLanguage", stored, LanguageType::En));
        return stored;
    }
    // Declared first and so built first: SetUp needs a living world to make the holder in.
    TestWorld world;
    GameLanguage* holder = nullptr;
    int changes = 0;
};

TEST(GameLanguageDetection, MapsDeviceLanguages) {
    // "id" and "in" both give Id, while a language the game lacks, such as "fr", and an empty code
    // fall back to En.
    struct Case {
        const char* code;
        LanguageType language;
    } cases[] = {{"ja", LanguageType::Jp}, {"id", LanguageType::Id}, {"in", LanguageType::Id},
                 {"en", LanguageType::En}, {"fr", LanguageType::En}, {"", LanguageType::En}};
    for (const Case& c : cases)
        EXPECT_EQ(GameLanguage::FromSystemLanguageCode(c.code), c.language) << c.code;
}

TEST_F(GameLanguageTest, InstanceIsTheSceneHolderWhileItLives) {
    EXPECT_EQ(GameLanguage::instance(), holder);
    // The component goes with its object, so holder dangles from here on and may only be compared,
    // not used.
    engine::DestroyImmediate(&holder->gameObject());
    EXPECT_EQ(GameLanguage::instance(), nullptr);
}

TEST_F(GameLanguageTest, FirstLaunchOnJapaneseDeviceStoresJp) {
    engine::SystemLanguage::Override("ja");
    holder->LoadData();
    EXPECT_EQ(holder->currentLanguage(), LanguageType::Jp);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Stored(), LanguageType::Jp);
}

TEST_F(GameLanguageTest, FirstLaunchOnIndonesianDeviceStoresId) {
    engine::SystemLanguage::Override("id");
    holder->LoadData();
    EXPECT_EQ(holder->currentLanguage(), LanguageType::Id);
    EXPECT_EQ(Stored(), LanguageType::Id);
}

TEST_F(GameLanguageTest, FirstLaunchOnOtherDeviceStoresEn) {
    engine::SystemLanguage::Override("de");
    // Starts away from En, so that the En below must come from LoadData and not from the initial
    // value.
    holder->SetCurrentLanguage(LanguageType::Jp);
    holder->LoadData();
    EXPECT_EQ(holder->currentLanguage(), LanguageType::En);
    EXPECT_EQ(Stored(), LanguageType::En);
}

TEST_F(GameLanguageTest, LaterLaunchReadsTheStoredLanguageSilently) {
    // Id is neither the device's Jp nor the fallback En, so only the stored value can produce it.
    GameLanguage::prefs().SaveData("currentLanguage", LanguageType::Id);
    engine::SystemLanguage::Override("ja");
    holder->LoadData();
    EXPECT_EQ(holder->currentLanguage(), LanguageType::Id);
    EXPECT_EQ(changes, 0);
}

TEST_F(GameLanguageTest, UndecodableStoredValueLoadsAsEn) {
    GameLanguage::prefs().SaveData("currentLanguage", std::string("not an encoded language"));
    holder->SetCurrentLanguage(LanguageType::Jp);
    // Drops whatever the call above counted; the zero below then speaks for LoadData alone.
    changes = 0;
    holder->LoadData();
    EXPECT_EQ(holder->currentLanguage(), LanguageType::En);
    EXPECT_EQ(changes, 0);
}

TEST_F(GameLanguageTest, SetLanguageReachesListenersActiveOrNot) {
    auto* active = engine::GameObject::Create("Active")->AddComponent<Listener>();
    auto* panel = engine::GameObject::Create("Panel");
    // The row itself stays switched on and is inactive only through its parent, unlike the third
    // listener, whose component is disabled.
    auto* hidden = engine::GameObject::Create("Row", &panel->transform())->AddComponent<Listener>();
    panel->SetActive(false);
    auto* disabled = engine::GameObject::Create("Disabled")->AddComponent<Listener>();
    disabled->SetEnabled(false);

    holder->SetLanguage(LanguageType::Jp);

    EXPECT_EQ(holder->currentLanguage(), LanguageType::Jp);
    EXPECT_EQ(changes, 1);
    for (Listener* listener : {active, hidden, disabled})
        EXPECT_EQ(listener->heard, std::vector<LanguageType>{LanguageType::Jp}) << listener->gameObject().name;
    // Choosing a language is stored by the options, not here.
    EXPECT_FALSE(GameLanguage::prefs().HasData("currentLanguage"));
}

TEST_F(GameLanguageTest, IndexFollowsTheDeclaredOrder) {
    EXPECT_EQ(GameLanguage::GetIndex(LanguageType::En), 0);
    EXPECT_EQ(GameLanguage::GetIndex(LanguageType::Jp), 1);
    EXPECT_EQ(GameLanguage::GetIndex(LanguageType::Id), 2);
    EXPECT_EQ(GameLanguage::GetIndex(static_cast<LanguageType>(3)), -1);

    holder->SetIndex(1);
    EXPECT_EQ(holder->currentLanguage(), LanguageType::Jp);
    EXPECT_EQ(changes, 1);
    // With three languages the valid indexes are 0 to 2. Anything else is ignored: the language
    // stays Jp and no change is announced.
    for (int outside : {3, -1, 100}) holder->SetIndex(outside);
    EXPECT_EQ(holder->currentLanguage(), LanguageType::Jp);
    EXPECT_EQ(changes, 1);
    holder->SetIndex(2);
    EXPECT_EQ(holder->currentLanguage(), LanguageType::Id);
}

}  // namespace
