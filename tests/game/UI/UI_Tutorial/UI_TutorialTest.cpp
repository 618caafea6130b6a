// The tutorial's album panel in the main scene: paging, closing, the half-second guard, the page
// bounce, the pictures by language; the albums' data and the game's own albums.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/Lib/Lib.h"
#include "game/SL/SL.h"
#include "game/UI/UI_Tutorial/TutorialData.h"
#include "game/UI/UI_Tutorial/UI_Tutorial.h"
#include "support/game/MainSceneWorld.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// The main scene (a returning player's: no tutorial running) with the test albums in its
// library.
class Album : public ::testing::Test {
protected:
    void SetUp() override {
        Lib* lib = Lib::instance();
        ASSERT_NE(lib, nullptr);
        // Each entry pairs an id with a fixture file: "OnePage" gets one_page.json, "ThreePages"
        // gets three_pages.json. The name is wrapped in std::string for the comparison because ==
        // on two char pointers would compare addresses, not text.
        for (const char* name : {"ThreePages", "OnePage"}) {
            LibEntry entry;
            entry.list = LibList::TutorialData;
            entry.id = name;
            entry.file = std::string(name) == "OnePage" ? "one_page.json" : "three_pages.json";
            entry.path = (fs::path(TOSSPAN_FIXTURE_DIR) / "tutorial" / entry.file).string();
            // The same two folders in the same order as Find below: build output before source
            // assets.
            entry.roots = {TOSSPAN_BUILD_ASSET_DIR, TOSSPAN_ASSET_DIR};
            lib->AddEntry(entry);
        }
        album = UI_Tutorial::instance();
        ASSERT_NE(album, nullptr);
        // Keeps only "Message" events whose panel is "UI_Tutorial", so messages from other panels
        // of the main scene cannot disturb the exact list the paging test compares. The expected
        // panel is built from a std::string so that it is held as the same kind of value as the
        // one in the event.
        GameEvents::SetListener([this](const GameEvent& e) {
            const GameEvent::Value* panel = e.Find("panel");
            if (e.name != "Message" || !panel || *panel != GameEvent::Value(std::string("UI_Tutorial"))) return;
            messages.push_back(std::get<std::string>(*e.Find("text")));
        });
    }
    // The listener captures this fixture, so it has to be replaced before the fixture goes;
    // otherwise a later event would write into a dead object. GoogleTest calls TearDown even when
    // SetUp stopped at a failed assertion.
    void TearDown() override { GameEvents::SetListener({}); }

    // Counts runs of the close action instead of setting a flag, so a test can tell "not yet" (0)
    // from "once" (1) and from "twice by mistake" (2).
    void Open(const std::string& id) {
        album->Enter(id, [this] { ++closed; });
    }
    std::string Caption() const { return album->text->text(); }
    const engine::Texture* Picture() const { return album->image->texture.get(); }
    static const engine::Texture* Icon(const char* id) { return Lib::instance()->icon().GetByID(id)->texture.get(); }
    // The page's picture file as the album names it.
    std::string PictureName() const { return Picture() ? Picture()->name : ""; }

    // Declared first, so the scene exists before SetUp asks for the library and the panel, and
    // outlives the other members. The album pointer below does not own the panel.
    MainSceneWorld main;
    UI_Tutorial* album = nullptr;
    int closed = 0;
    std::vector<std::string> messages;
};

TEST_F(Album, PagesForwardAndClosesPastTheLastPageRunningItsCloseAction) {
    Open("ThreePages");
    EXPECT_TRUE(album->isProcessing);
    EXPECT_EQ(album->currentIndex, 0);
    EXPECT_EQ(Caption(), SL::Get("Tutorial_Move001"));
    EXPECT_EQ(PictureName(), "ui/icon_star.png");
    // Gets past the half-second guard, which would otherwise refuse the closing press at the end
    // of this test.
    main.world.Seconds(0.6);
    EXPECT_TRUE(Togglable::IsVisible("UI_Tutorial"));

    // No time passes between the two presses, yet the index goes 0, 1, 2: the guard holds back
    // closing only, not paging.
    album->ButtonIsPressed("next");
    album->ButtonIsPressed("next");
    EXPECT_EQ(album->currentIndex, 2);
    EXPECT_EQ(Caption(), SL::Get("Tutorial_Move003"));
    EXPECT_EQ(PictureName(), "ui/icon_done.png");
    EXPECT_EQ(closed, 0);

    album->ButtonIsPressed("next");  // past the last page
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(album->isProcessing);
    EXPECT_EQ(album->currentIndex, 2) << "the index stays on the last page";
    EXPECT_FALSE(Togglable::IsVisible("UI_Tutorial"));
    // The whole list is compared: one message for each page shown, in page order, and none from
    // the press that closed the album.
    EXPECT_EQ(messages, (std::vector<std::string>{SL::Get("Tutorial_Move001"), SL::Get("Tutorial_Move002"),
                                                  SL::Get("Tutorial_Move003")}));
}

TEST_F(Album, PagingBackBeforeTheFirstPageStaysOnIt) {
    Open("ThreePages");
    album->ButtonIsPressed("prev");
    EXPECT_EQ(album->currentIndex, 0);
    EXPECT_EQ(Caption(), SL::Get("Tutorial_Move001"));
    // One step forward and two back: the index goes 1, 0 and then stays 0. So the lower limit also
    // holds after paging, not just on a freshly opened album, and "prev" never closes it.
    album->ButtonIsPressed("next");
    album->ButtonIsPressed("prev");
    album->ButtonIsPressed("prev");
    EXPECT_EQ(album->currentIndex, 0);
    EXPECT_EQ(Caption(), SL::Get("Tutorial_Move001"));
    EXPECT_TRUE(album->isProcessing);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(PictureName(), "ui/icon_star.png");
}

TEST_F(Album, RefusesToCloseWithinHalfASecondOfOpening) {
    Open("OnePage");
    // With a single page the first "next" is already past the end, so this press tests the guard
    // alone. The refused press does not use up the close action: at 0.3 + 0.3 = 0.6 s the same
    // press closes the album and runs it once.
    main.world.Seconds(0.3);
    album->ButtonIsPressed("next");
    EXPECT_TRUE(album->isProcessing) << "0.3 s after opening";
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(album->currentIndex, 0) << "the last page stays shown";
    EXPECT_EQ(Caption(), SL::Get("Tutorial_Flip001"));
    main.world.Seconds(0.3);
    album->ButtonIsPressed("next");
    EXPECT_FALSE(album->isProcessing) << "0.6 s after opening";
    EXPECT_EQ(closed, 1);
}

TEST_F(Album, EachPageDropsInWithABounce) {
    Open("ThreePages");
    main.world.Seconds(0.6);
    // The wait before this lets the first page finish its own drop. No frame runs between this
    // press and the first reading, so the height there is the exact starting value.
    album->ButtonIsPressed("next");
    // f grows by 2 per second: a frame of 1/60 s is 1/30 of the bounce.
    auto height = [&] { return album->content->anchoredPosition.y; };
    EXPECT_FLOAT_EQ(height(), 50) << "the page starts 50 units up";
    main.world.Frames(15);  // f = 0.5: rebounded to half the height
    EXPECT_NEAR(height(), 25, 0.01);
    main.world.Frames(15);  // f = 1: in place
    EXPECT_NEAR(height(), 0, 1e-4);
    // Thirty float steps of 1/30 may not add up to exactly 1, hence the small tolerance above.
    // Five more frames carry f past the end, where the position must be exactly zero and must not
    // overshoot.
    main.world.Frames(5);
    EXPECT_EQ(album->content->anchoredPosition, glm::vec2(0, 0));
}

TEST_F(Album, ThePictureFollowsTheLanguageAndFallsBackToEnglish) {
    Open("ThreePages");
    // The language changes while the page is open; picture and caption have to follow without any
    // paging.
    GameLanguage::instance()->SetLanguage(LanguageType::Jp);
    EXPECT_EQ(PictureName(), "ui/icon_heart.png") << "the page's Japanese picture";
    EXPECT_EQ(Caption(), SL::Get("Tutorial_Move001"));
    // Without this, the caption check above could pass even if both languages gave the same
    // English text.
    EXPECT_NE(Caption(), SL::GetLstring("Tutorial_Move001").en);
    main.world.Seconds(0.6);
    album->ButtonIsPressed("next");
    EXPECT_EQ(PictureName(), "ui/icon_play.png") << "no Japanese picture: the English one";
    GameLanguage::instance()->SetLanguage(LanguageType::En);
    EXPECT_EQ(album->currentIndex, 1) << "a language change keeps the page";
}

TEST_F(Album, AnAlbumTheLibraryDoesNotHaveClosesAtOnceSoNobodyWaitsForever) {
    // Has to be in place before Open, because the error is logged while the album is being
    // entered.
    testing_support::LogCapture log;
    Open("NoSuchAlbum");
    // No frame has run since Open, so the close action ran inside Enter itself; the half-second
    // guard does not delay this case.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(album->isProcessing);
    // The log is searched for the id in lower case, although it was opened as "NoSuchAlbum".
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nosuchalbum")) << log.Dump();
}

// --- the albums' data --------------------------------------------------------------------------

std::string Find(const std::string& file) {
    // The first folder that has the file wins, so a built file is preferred to a source asset of
    // the same relative name.
    for (const char* root : {TOSSPAN_BUILD_ASSET_DIR, TOSSPAN_ASSET_DIR}) {
        fs::path p = fs::path(root) / file;
        if (fs::exists(p)) return p.string();
    }
    return "";
}

TEST(TutorialData, ReadsPagesAndRefusesTextsThatAreNoAlbum) {
    struct Case {
        const char* json;
        const char* error;  // nullptr: read
    };
    // Pages are numbered from 0 in the errors: in the last case the empty object passes as page 0,
    // and the bad subtitle is reported for page 1. A missing or null texture is accepted, while
    // one of the wrong type refuses the whole album.
    const Case cases[] = {
        {R"({"albumPictures": []})", nullptr},
        {R"({"albumPictures": [{"SLID_subtitle": "Yes"}]})", nullptr},
        {R"({"albumPictures": [{"texture": null, "SLID_subtitle": "Yes", "webglJapaneseTranslation": "x.png"}]})", nullptr},
        {"[]", "not a JSON object"},
        {"{", "not a JSON object"},
        {R"({"pages": []})", "no \"albumPictures\" array"},
        {R"({"albumPictures": [3]})", "page 0: not an object"},
        {R"({"albumPictures": [{"texture": 5}]})", "page 0: \"texture\" is neither a file name nor {\"en\", \"jp\"}"},
        {R"({"albumPictures": [{"texture": {"en": 1}}]})", "page 0: \"en\" is not a string"},
        {R"({"albumPictures": [{}, {"SLID_subtitle": ["Yes"]}]})", "page 1: \"SLID_subtitle\" is not a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto album = TutorialData::FromJson("Test", c.json, Find, error);
        if (c.error) {
            EXPECT_FALSE(album);
            // The full text is compared, so rewording an error in the reader means changing the
            // table above as well.
            EXPECT_EQ(error, c.error);
        } else {
            ASSERT_TRUE(album) << error;
            EXPECT_EQ(album->name, "Test");
        }
    }
}

TEST(TutorialData, APictureThatCannotBeFoundLeavesItsPageWithoutOneAndSaysSo) {
    testing_support::TestWorld world;
    // Made after the world, so that it captures the logger current in that world, and destroyed
    // before it, so that the previous sink is put back while the world still lives.
    testing_support::LogCapture log;
    std::string error;
    auto album = TutorialData::FromJson(
        "Lost", R"({"albumPictures": [{"texture": "album/nowhere.png", "SLID_subtitle": "Yes"}, {"texture": "ui/icon_star.png"}]})",
        Find, error);
    ASSERT_TRUE(album) << error;
    ASSERT_EQ(album->albumPictures.size(), 2u);
    // A lost picture costs only itself: page 0 keeps its caption, page 1 still loads its own
    // picture, and the album is not refused as it is for malformed JSON.
    EXPECT_EQ(album->albumPictures[0].Shown(), nullptr);
    EXPECT_EQ(album->albumPictures[0].SLID_subtitle, "Yes");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "album/nowhere.png")) << log.Dump();
    ASSERT_NE(album->albumPictures[1].Shown(), nullptr);
    EXPECT_EQ(album->albumPictures[1].Shown()->width(), 128);
}

// The game's five albums: two to four pages each, every page a picture of its own and a caption
// the string library has in all three languages.
TEST(TutorialAlbums, EveryAlbumOfTheGameHasItsPicturesAndCaptions) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    // Loads the game's real manifest in place of test fixtures. The log capture is already
    // running, so errors logged during loading count in the final check too.
    Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
    Lib* lib = Lib::instance();
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->tutorialData().Count(), 5);
    // Shared by all five albums, so a picture used again in another album is caught as well as one
    // repeated within an album: inserting a name already present returns false in second.
    std::set<std::string> pictures;
    for (const char* name : {"First", "Move", "Flip", "Dish", "Bake"}) {
        SCOPED_TRACE(name);
        auto album = lib->tutorialData().GetByID(name);
        ASSERT_TRUE(album);
        EXPECT_GE(album->albumPictures.size(), 2u);
        EXPECT_LE(album->albumPictures.size(), 4u);
        for (const AlbumPicture& page : album->albumPictures) {
            auto picture = page.Shown();
            ASSERT_TRUE(picture) << page.SLID_subtitle;
            EXPECT_EQ(picture->width(), 640);
            EXPECT_EQ(picture->height(), 480);
            EXPECT_TRUE(pictures.insert(picture->name).second) << picture->name << " is shown twice";
            const lstring caption = SL::GetLstring(page.SLID_subtitle);
            // "ERROR" is not empty and would slip through the emptiness check that follows, so it
            // is ruled out separately.
            EXPECT_NE(caption.en, "ERROR") << page.SLID_subtitle;
            EXPECT_FALSE(caption.en.empty() || caption.jp.empty() || caption.id.empty()) << page.SLID_subtitle;
        }
    }
    for (const char* story : {"Story_Cooking", "Story_Spatula", "Story_Alone", "Story_Happy"}) {
        auto sprite = lib->icon().GetByID(story);
        ASSERT_TRUE(sprite && sprite->texture) << story;
        EXPECT_EQ(sprite->texture->width(), 640) << story;
    }
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
    // Takes the library out again while the test's world still exists.
    Lib::SetInstance(nullptr);
}

}  // namespace
