/*
 * Checks how stored dialogues become message profiles: JSON text is parsed into entries, each
 * naming a text and optionally a picture, and every entry yields one profile that a dialogue panel
 * can show. The first test follows a file through the asset library up to the picture in the
 * panel, the second feeds the parser malformed texts, and the last drives the panel's message box
 * directly, without Enter.
 */
#include "game/UI/UI_Dialogue/DialogueData.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/Lib/Lib.h"
#include "game/SL/SL.h"
#include "support/game/TalkScene.h"
#include "game/UI/UI_Dialogue/UI_Dialogue.h"
#include "support/SceneService.h"

using talk_test::TalkScene;

namespace {

TEST(DialogueData, EachEntryIsOneProfileWithItsTextAndPicture) {
    TalkScene scene;
    const std::filesystem::path source(TOSSPAN_ASSET_DIR), built(TOSSPAN_BUILD_ASSET_DIR);
    std::shared_ptr<Lib> lib = Lib::LoadManifest((source / "lib.json").string(), {built.string()});
    ASSERT_TRUE(lib);
    // A stored dialogue reached as the game reaches data assets.
    const std::filesystem::path file = scene.world.dataDir() / "story.json";
    // The temporary stream closes the file at the end of the statement, so it is complete before
    // the library reads it. The lower-case "yes" is deliberate: below it must resolve to
    // SL::ID::Yes.
    std::ofstream(file) << R"({"entries": [{"slID": "FM_Success", "texture": "Dish"}, {"slID": "yes"}]})";
    LibEntry entry;
    entry.list = LibList::ScriptableObject;
    entry.id = "Story";
    entry.type = "DialogueData";
    entry.file = "story.json";
    entry.path = file.string();
    lib->AddEntry(entry);
    Lib::SetInstance(lib);
    // The language is set before GetProfiles, so the texts are expected in Japanese.
    testing_support::MakeService(&SceneServices::gameLanguage, "GameLanguage")->SetCurrentLanguage(LanguageType::Jp);

    auto data = std::dynamic_pointer_cast<DialogueData>(Lib::instance()->scriptableObject().GetByID("Story"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "Story");
    std::vector<MessageProfile> profiles = data->GetProfiles();
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].messages, std::vector<std::string>{SL::Get(SL::ID::FM_Success)});
    EXPECT_EQ(profiles[0].messages[0], SL::GetLstring(SL::ID::FM_Success).jp);
    ASSERT_TRUE(profiles[0].sprite_large);
    // An entry's "texture" is the ID of an icon in the library, and the profile shares that icon's
    // texture.
    EXPECT_EQ(profiles[0].sprite_large, Lib::instance()->icon().GetByID("Dish")->texture);
    EXPECT_EQ(profiles[1].messages, std::vector<std::string>{SL::Get(SL::ID::Yes)});
    EXPECT_FALSE(profiles[1].sprite_large);
    for (const MessageProfile& p : profiles) {
        // The file sets none of these, so they are the defaults of a profile.
        EXPECT_EQ(p.alignment, engine::TextAnchor::MiddleCenter);
        EXPECT_TRUE(p.allowSkip);
        EXPECT_TRUE(p.title.empty());
    }

    // A dialogue panel shows the profile's picture above the box.
    UI_Dialogue* dialogue = UI_Dialogue::Build(scene.canvas);
    scene.Register();
    dialogue->Enter(profiles[0]);
    EXPECT_TRUE(dialogue->messageSystem->img_large->gameObject().activeSelf());
    EXPECT_EQ(dialogue->messageSystem->img_large->texture, profiles[0].sprite_large);
    Lib::SetInstance(nullptr);
}

TEST(DialogueData, RefusesTextsThatAreNotDialogues) {
    // In order: a root that is not an object, no entries, entries that are not an array, a missing
    // text ID, a numeric text ID, a numeric texture and truncated JSON.
    const char* bad[] = {"[1]",
                         "{}",
                         R"({"entries": {}})",
                         R"({"entries": [{"texture": "x"}]})",
                         R"({"entries": [{"slID": 3}]})",
                         R"({"entries": [{"slID": "Yes", "texture": 1}]})",
                         "{"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(DialogueData::FromJson(text, error)) << text;
        // Each refusal must also say why.
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // An empty list is valid, unlike a missing one, and gives a dialogue without entries.
    auto empty = DialogueData::FromJson(R"({"entries": []})", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->entries.empty());
}

TEST(MessageSystem, ShowsATextAtOnceAndClears) {
    TalkScene scene;
    UI_Dialogue* dialogue = UI_Dialogue::Build(scene.canvas);
    scene.Register();
    UI_MessageSystem* box = dialogue->messageSystem.get();
    // Switched on first, so that the check below proves the immediate message turns it off.
    box->blinkArrow->SetEnabled(true);
    box->SetMessageImmediate("At once");
    EXPECT_EQ(box->text_message->text(), "At once");
    EXPECT_FALSE(box->blinkArrow->isEnabled());
    EXPECT_EQ(scene.Messages("UI_Dialogue"), std::vector<std::string>{"At once"});
    box->isProcessing = true;
    box->ClearMessage();
    EXPECT_EQ(box->text_message->text(), "");
    EXPECT_FALSE(box->isProcessing);
    // "$$" separates pages and empty pieces are dropped: the text splits into "", "a", "", "b", ""
    // and only two pages remain.
    EXPECT_EQ(UI_MessageSystem::SplitPages("$$a$$$$b$$"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(UI_MessageSystem::SplitPages("").empty());
}

}  // namespace
