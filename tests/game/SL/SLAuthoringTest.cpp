// The library's authoring operations on a library made in the test: entry generation from XML
// sources with snippets, the key list, usage and snippet bookkeeping.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/SL/SL.h"
#include "support/LogCapture.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// As a raw string, the source keeps the real line break after "to move" but holds \n as two
// characters, a backslash and an n. The break with its indent must come out as one space, while
// the backslash-n must reach the list untouched. "Yes" sits inside a group and has no Japanese or
// Indonesian child, so nested items and missing languages are covered too.
const char* kSource = R"(<?xml version="1.0" encoding="utf-8"?>
<strings>
  <item id="Tutorial_Move001">
    <english>[Drag] to move
 the [>Pan].\nTry it!</english>
    <japanese>[>Pan]を[動かそう]</japanese>
    <indonesian>Geser [>Pan] &amp; coba</indonesian>
  </item>
  <group>
    <item id="Yes"><english>Yes</english><notes>ignored</notes></item>
  </group>
</strings>)";

class SLAuthoring : public ::testing::Test {
protected:
    // The holder is made before any generation because GenerateEntries fails without one. The
    // pointer is only borrowed: the component belongs to its GameObject.
    void SetUp() override {
        holder = testing_support::MakeService(&SceneServices::gameLanguage, "GameLanguage");
        library.assets = {kSource};
        // The letter before the bracket picks the colour: B[pan] becomes pan in #156aff, while a
        // bare [Drag] becomes Drag in #459900. Snippet texts carry this markup themselves, so it
        // has to be resolved after the snippet is put in.
        library.predefined = {{"Pan", lstring("B[pan]", "B[フライパン]", "B[wajan]")}};
    }
    TestWorld world;
    GameLanguage* holder = nullptr;
    SL library;
};

TEST_F(SLAuthoring, GeneratesEveryItemInEveryLanguage) {
    holder->SetCurrentLanguage(LanguageType::Id);
    int changes = 0;
    // Counts the language switches that GenerateEntries makes while it works through the
    // languages.
    holder->OnChange = [&] { ++changes; };

    ASSERT_TRUE(library.GenerateEntries());

    ASSERT_EQ(library.list.size(), 2u);
    const std::string B = "<color=#156aff>", G = "<color=#459900>", C = "</color>";
    EXPECT_EQ(library.list[0].en, G + "Drag" + C + " to move the " + B + "pan" + C + ".\\nTry it!");
    EXPECT_EQ(library.list[0].jp, B + "フライパン" + C + "を" + G + "動かそう" + C);
    EXPECT_EQ(library.list[0].id, "Geser " + B + "wajan" + C + " & coba");
    // A missing language child gives an empty text; other children are ignored.
    EXPECT_EQ(library.list[1], lstring("Yes", "", ""));
    // The language is switched per element and put back.
    EXPECT_EQ(holder->currentLanguage(), LanguageType::Id);
    // Only the fact that switching notifies is checked; the number of switches is left open.
    EXPECT_GT(changes, 0);
}

// Generation is all or nothing. With no "Pan" snippet the first item cannot be resolved, so the
// old list must survive whole, and the language that was set before the call must be back even on
// this failing path.
TEST_F(SLAuthoring, MissingSnippetFailsAndKeepsTheList) {
    library.predefined.clear();
    library.list = {lstring("old")};
    holder->SetCurrentLanguage(LanguageType::Jp);
    LogCapture log;
    EXPECT_FALSE(library.GenerateEntries());
    EXPECT_EQ(library.list, std::vector<lstring>{lstring("old")});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No snippet named \"Pan\""));
    EXPECT_EQ(holder->currentLanguage(), LanguageType::Jp);
}

TEST_F(SLAuthoring, NeedsTheLanguageHolder) {
    // The holder has to be gone before the next line, with no frame run in between. After this the
    // holder pointer must not be used.
    engine::DestroyImmediate(&holder->gameObject());
    LogCapture log;
    EXPECT_FALSE(library.GenerateEntries());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameLanguage.instance is not found."));
    EXPECT_TRUE(library.list.empty());
    // The snippet map is built before the holder is needed.
    EXPECT_EQ(library.dic_predefined.count("Pan"), 1u);
}

TEST_F(SLAuthoring, MalformedSourceFails) {
    // The first source still parses; one broken source among several is enough to fail the whole
    // call.
    library.assets.push_back("<strings><item id=\"x\">");
    LogCapture log;
    EXPECT_FALSE(library.GenerateEntries());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not parse"));
}

// Sources are read in the order of assets, and the items of a later one follow those of the
// earlier. The root's tag name does not matter, grouped items count, and so does an item with no
// texts at all.
TEST_F(SLAuthoring, KeyListIsTheItemIdsInSourceOrder) {
    library.assets.push_back("<more><item id=\"No\"/></more>");
    EXPECT_EQ(library.GetKeyList(), (std::vector<std::string>{"Tutorial_Move001", "Yes", "No"}));
}

TEST_F(SLAuthoring, UsageLooksUpNamesIgnoringCase) {
    library.usage = {SL::ID::Yes};
    EXPECT_TRUE(library.IsUsed(SL::ID::Yes));
    EXPECT_TRUE(library.IsUsed("yES"));
    // "No" is a real entry that is missing from usage, whereas "NotAnEntry" names no entry; both
    // read as unused.
    EXPECT_FALSE(library.IsUsed("No"));
    EXPECT_FALSE(library.IsUsed("NotAnEntry"));
}

// Adding keeps the order by id and lets duplicates stand; removing takes out each snippet with
// that id. Starting from Pan, the four additions give Apple, Dish, Dish, Pan, Zebra, and removing
// Dish drops both copies.
TEST_F(SLAuthoring, SnippetsStaySortedById) {
    library.AddPredefined("Dish");
    library.AddPredefined("Zebra");
    library.AddPredefined("Apple");
    library.AddPredefined("Dish");
    auto ids = [&] {
        std::vector<std::string> out;
        for (const SL::Predefined& p : library.predefined) out.push_back(p.id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"Apple", "Dish", "Dish", "Pan", "Zebra"}));
    // Index 1 is one of the new Dish snippets; a snippet starts with empty texts.
    EXPECT_EQ(library.predefined[1].lstring, lstring());
    library.RemovePredefined("Dish");
    EXPECT_EQ(ids(), (std::vector<std::string>{"Apple", "Pan", "Zebra"}));
}

}  // namespace
