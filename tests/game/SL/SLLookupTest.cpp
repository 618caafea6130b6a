// The library in use: lookups by id and by name, fetching with line feeds and substitutions,
// the text components, and the real library as the build produces it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/Lib/Lib.h"
#include "game/SL/LanguageSensitiveText.h"
#include "game/SL/SL.h"
#include "game/SL/SLText.h"
#include "support/LogCapture.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// Makes `asset` the asset library's data asset "SL" in the current World.
void InstallAsSL(std::shared_ptr<engine::Object> asset) {
    // SL finds its library through the asset library, under the id "SL". The loader registered for
    // the type "Test" ignores the entry it is given and hands back the captured asset, so a test
    // can plant any object there. The capture also shares ownership, which keeps the asset alive
    // as long as the loader.
    auto lib = std::make_shared<Lib>();
    asset->name = "SL";
    lib->RegisterDataAssetType("Test", [asset](const LibEntry&) { return asset; });
    LibEntry entry;
    entry.list = LibList::ScriptableObject;
    entry.id = "SL";
    entry.type = "Test";
    lib->AddEntry(entry);
    Lib::SetInstance(lib);
}

// The library has only three entries, far fewer than there are ids, so an id past 2 reads the last
// one. The tests use this to reach entry 2 through "Yes".
class SLLookup : public ::testing::Test {
protected:
    void SetUp() override {
        holder = testing_support::MakeService(&SceneServices::gameLanguage, "GameLanguage");
        auto library = std::make_shared<SL>();
        // The texts are in the form generation leaves them: colours are already tags, and a line
        // break is still a backslash and an n. The doubled braces in the last entry are there for
        // the formatting test.
        library->list = {
            lstring("first", "最初", "pertama"),
            lstring("<color=#459900>Flip</color> it\\nnow {0}/{1}", "<color=#459900>返</color>す\\n{0}/{1}", "Balik"),
            lstring("last {{0}} {0}", "最後", "terakhir"),
        };
        InstallAsSL(library);
    }
    TestWorld world;
    GameLanguage* holder = nullptr;
};

TEST_F(SLLookup, NamesIgnoreCase) {
    // A three-entry list: "DataConversion" is entry 1, "Yes" (34) clamps to the last.
    EXPECT_EQ(SL::GetLstring("dataconversion").en, SL::GetLstring(SL::ID::DataConversion).en);
    EXPECT_EQ(SL::GetLstring("yes").en, "last {{0}} {0}");
    EXPECT_EQ(SL::GetLstring("YES").en, "last {{0}} {0}");
    EXPECT_EQ(SL::ParseID("fm_success"), SL::ID::FM_Success);
    EXPECT_EQ(SL::NameOf(SL::ID::Recomment_Check), "Recomment_Check");
}

TEST_F(SLLookup, UnknownNameGivesErrorInEveryLanguage) {
    LogCapture log;
    EXPECT_EQ(SL::GetLstring("Yess"), lstring("ERROR"));
    EXPECT_EQ(SL::GetLstring(""), lstring("ERROR"));
    // Only names count: a number is no entry name.
    EXPECT_EQ(SL::GetLstring("1"), lstring("ERROR"));
    // Get passes the error text on like any other entry, so a wrong name shows on screen instead
    // of leaving a gap.
    EXPECT_EQ(SL::Get("Yess"), "ERROR");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No such SL.ID as Yess"));
}

// Below zero gives the first entry and past the end gives the last: with three entries, -4 reads
// index 0 and 99 reads index 2. No id can index outside the list.
TEST_F(SLLookup, IndexIsClampedToTheList) {
    EXPECT_EQ(SL::GetLstring(static_cast<SL::ID>(-4)).en, "first");
    EXPECT_EQ(SL::GetLstring(static_cast<SL::ID>(2)).en, "last {{0}} {0}");
    EXPECT_EQ(SL::GetLstring(static_cast<SL::ID>(99)).en, "last {{0}} {0}");
}

TEST_F(SLLookup, GetExpandsBackslashNInTheCurrentLanguage) {
    // The stored entry keeps its backslash-n; the real line feed appears only in what Get returns.
    // Without values the placeholders {0}/{1} stay as they are.
    EXPECT_EQ(SL::Get(SL::ID::DataConversion), "<color=#459900>Flip</color> it\nnow {0}/{1}");
    holder->SetCurrentLanguage(LanguageType::Jp);
    EXPECT_EQ(SL::Get("DataConversion"), "<color=#459900>返</color>す\n{0}/{1}");
    holder->SetCurrentLanguage(LanguageType::Id);
    EXPECT_EQ(SL::Get(SL::ID::Ads_LoadFail), "pertama");
}

TEST_F(SLLookup, GetWithSubstitutionsFormatsPositionally) {
    EXPECT_EQ(SL::Get(SL::ID::DataConversion, {"3", "5"}), "<color=#459900>Flip</color> it\nnow 3/5");
    // Doubled braces stand for literal ones: in "last {{0}} {0}" the first group comes out as {0}
    // and only the second takes the value x.
    EXPECT_EQ(SL::Get("Yes", {"x"}), "last {0} x");
    // Extra values are ignored.
    EXPECT_EQ(SL::Get(SL::ID::Ads_LoadFail, {"unused"}), "first");
}

// The text asks for {1} but only one value is given. The whole text then stays unformatted, so {0}
// is not filled in either, though its backslash-n is still expanded. One error is logged.
TEST_F(SLLookup, TextThatDoesNotFormatIsShownAsIs) {
    LogCapture log;
    EXPECT_EQ(SL::Get(SL::ID::DataConversion, {"only one"}), "<color=#459900>Flip</color> it\nnow {0}/{1}");
    EXPECT_EQ(log.ErrorCount(), 1u);
}

TEST_F(SLLookup, IsInitializedNeedsALibraryWithEntries) {
    EXPECT_TRUE(SL::IsInitialized());
    // The newer world becomes the current one, so the library installed by SetUp is no longer
    // found. Even a valid id then reads "ERROR".
    TestWorld other;  // no asset library at all
    LogCapture log;
    EXPECT_FALSE(SL::IsInitialized());
    EXPECT_EQ(SL::instance(), nullptr);
    EXPECT_EQ(SL::Get(SL::ID::Yes), "ERROR");
}

// The asset is found under the right id but has the wrong type; instance() must give null rather
// than a pointer to something that is not a string library.
TEST(SLInstance, AnAssetThatIsNoStringLibraryIsIgnored) {
    TestWorld world;
    auto notALibrary = std::make_shared<engine::Object>();
    InstallAsSL(notALibrary);
    EXPECT_EQ(SL::instance(), nullptr);
    EXPECT_FALSE(SL::IsInitialized());
}

TEST_F(SLLookup, SLTextShowsItsEntryAndFollowsTheLanguage) {
    auto* object = engine::GameObject::Create("Label");
    auto* text = object->AddComponent<engine::Text>();
    auto* plain = object->AddComponent<SLText>();
    plain->slID = "dataCONVERSION";
    auto* panel = engine::GameObject::Create("Panel");
    // The panel is switched off before it gets its components, so their Start does not run in the
    // frame below and hiddenText is still empty after it.
    panel->SetActive(false);
    auto* hiddenText = panel->AddComponent<engine::Text>();
    auto* stripped = panel->AddComponent<SLText>();
    stripped->slID = "DataConversion";
    stripped->removeTag = true;

    world.Frames(1);  // Start on the active label only
    EXPECT_EQ(text->text(), "<color=#459900>Flip</color> it\nnow {0}/{1}");
    EXPECT_EQ(hiddenText->text(), "");

    // The texts change during this call, with no frame in between. It must also reach components
    // on inactive objects, or a panel opened later would show the old language.
    holder->SetLanguage(LanguageType::Jp);
    EXPECT_EQ(text->text(), "<color=#459900>返</color>す\n{0}/{1}");
    // The inactive panel already shows the new language, without its tags.
    EXPECT_EQ(hiddenText->text(), "返す\n{0}/{1}");
}

// SLText must not overwrite the text with "ERROR" when there is no library. LanguageSensitiveText
// holds its message itself, yet it leaves the text alone here as well.
TEST(SLTextWithoutLibrary, LeavesTheTextAlone) {
    TestWorld fresh;  // no asset library, so no string library
    LogCapture log;
    auto* object = engine::GameObject::Create("Label");
    auto* text = object->AddComponent<engine::Text>("kept");
    object->AddComponent<SLText>()->slID = "Yes";
    object->AddComponent<LanguageSensitiveText>()->message = lstring("a", "b", "c");
    fresh.Frames(1);
    EXPECT_EQ(text->text(), "kept");
}

TEST_F(SLLookup, LanguageSensitiveTextShowsItsMessage) {
    auto* panel = engine::GameObject::Create("Panel");
    auto* text = panel->AddComponent<engine::Text>();
    auto* sensitive = panel->AddComponent<LanguageSensitiveText>();
    sensitive->message = lstring("Stage", "ステージ", "Tahap");
    world.Frames(1);
    EXPECT_EQ(text->text(), "Stage");
    // Unlike the panel in the SLText test, this one is switched off after its first frame; the
    // change of language still reaches it.
    panel->SetActive(false);
    holder->SetLanguage(LanguageType::Id);
    EXPECT_EQ(text->text(), "Tahap");

    LogCapture log;
    sensitive->Report();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Stage\n\nステージ"));
}

// Runs the real path, from the manifest through the built asset folder to SL, so the string
// library must have been built first.
TEST(SLBuiltLibrary, LoadsThroughTheGameManifest) {
    TestWorld world;
    auto* holder = testing_support::MakeService(&SceneServices::gameLanguage, "GameLanguage");
    Lib::SetInstance(Lib::LoadManifest(std::string(TOSSPAN_ASSET_DIR) + "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
    ASSERT_TRUE(SL::IsInitialized());
    EXPECT_EQ(SL::Get("yes"), "Yes");
    holder->SetCurrentLanguage(LanguageType::Jp);
    EXPECT_EQ(SL::Get(SL::ID::Yes), "はい");
    EXPECT_EQ(SL::Get(SL::ID::No), "いいえ");
    holder->SetCurrentLanguage(LanguageType::Id);
    EXPECT_EQ(SL::Get(SL::ID::Yes), "Ya");
    // Shows that a backslash-n written in the real sources survives the build and is expanded on
    // fetching.
    EXPECT_NE(SL::Get(SL::ID::SlowModeOn).find('\n'), std::string::npos);
}

}  // namespace
