/*
 * Checks the asset library from manifest to loaded asset. The fixture tests write small files and
 * a manifest into a temporary world, load it through LoadManifest and ask the lists for assets by
 * id. Reading the manifest only collects entries and reports bad ones; the assets are made later,
 * when a list is asked for, so problems show up in two stages and the log is sometimes cleared
 * between them. The last tests cover the shared instance and the game's real manifest.
 */
#include "game/Lib/Lib.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/WavWriter.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "game/Lib/LibLoader.h"
#include "game/SL/SL.h"
#include "game/Lib/LinkSettings.h"
#include "support/LogCapture.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TestWorld;

// Makes the missing parent folders first, since opening an ofstream does not create them and would
// fail without a word.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A failed ASSERT leaves only this helper, not the calling test, which then goes on without the
// picture.
void WritePng(const fs::path& path, int width, int height) {
    fs::create_directories(path.parent_path());
    engine::Texture2D texture(width, height);
    texture.Fill({1, 0.8f, 0, 1});
    ASSERT_TRUE(texture.SaveToFile(path.string()));
}

void WriteWav(const fs::path& path) {
    fs::create_directories(path.parent_path());
    engine::WavWriter wav;
    ASSERT_TRUE(wav.Open(path.string(), 8000, 1));
    // 800 mono samples at 8000 Hz make 0.1 s of sound, and the 800 frames expected after loading.
    std::vector<float> samples(800, 0.25f);
    wav.Write(samples.data(), int64_t(samples.size()));
}

// A stand-in for a game data type that loads itself from its entry.
struct TestStage {
    std::string name;
    int stars = 0;
    // The hook through which a typed list makes its items. It reads the entry's own JSON text, so
    // a type can have fields the library knows nothing of; without "stars" the count is 0.
    static std::shared_ptr<TestStage> LoadLibAsset(const LibEntry& entry) {
        auto fields = nlohmann::json::parse(entry.json);
        return std::make_shared<TestStage>(TestStage{entry.id, fields.value("stars", 0)});
    }
};

// Every case lays its files out in a TestWorld's own folder: assets/ (the manifest's folder)
// and build/ (a generated-assets root).
class LibFiles : public testing::Test {
protected:
    fs::path assets() const { return world.dataDir() / "assets"; }
    fs::path build() const { return world.dataDir() / "build"; }
    // Write the listed files before calling this, because missing ones are reported while the
    // manifest is read. Gives null when the manifest cannot be used.
    std::shared_ptr<Lib> Load(const std::string& manifest) {
        WriteText(assets() / "lib.json", manifest);
        return Lib::LoadManifest((assets() / "lib.json").string(), {build().string()});
    }
    TestWorld world;
};

TEST_F(LibFiles, LoadsEachListFromTheManifestFolderOrTheExtraRoots) {
    WritePng(assets() / "icons/star.png", 4, 2);
    WritePng(build() / "icons/panel.png", 8, 8);
    WriteWav(build() / "sounds/flip.wav");
    // The string library the build made, so its entries match this build's ids.
    fs::create_directories(build() / "sl");
    fs::copy_file(fs::path(TOSSPAN_BUILD_ASSET_DIR) / "sl/string_library.json", build() / "sl/string_library.json");
    LogCapture log;
    auto lib = Load(R"({
        "version": 1,
        "icon": [{"id": "Star", "file": "icons/star.png"},
                 {"id": "Panel", "file": "icons/panel.png", "border": [1, 2, 3, 4], "pixelsPerUnit": 50}],
        "audioClip": [{"id": "Flip", "file": "sounds/flip.wav"}],
        "scriptableObject": [{"id": "SL", "type": "SL", "file": "sl/string_library.json"}]
    })");
    ASSERT_NE(lib, nullptr);

    // Ids are found whatever their case, while the asset's name keeps the manifest's spelling.
    auto star = lib->icon().GetByID("STAR");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "Star");
    EXPECT_EQ(star->texture->width(), 4);
    auto panel = lib->icon().GetByID("panel");
    ASSERT_NE(panel, nullptr);
    // The four border numbers keep the manifest's order as x, y, z and w.
    EXPECT_EQ(panel->border, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(panel->pixelsPerUnit, 50);

    auto flip = lib->audioClip().GetByID("flip");
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->Name(), "Flip");
    EXPECT_EQ(flip->Frames(), 800);

    auto* strings = dynamic_cast<SL*>(lib->scriptableObject().GetByID("SL").get());
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(strings->name, "SL");
    EXPECT_FALSE(strings->list.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.ErrorCount(), 0u) << log.Dump();
}

TEST_F(LibFiles, BadEntriesAreSkippedWithWarningsAndMissingFilesWithErrors) {
    WritePng(assets() / "icons/star.png", 2, 2);
    LogCapture log;
    auto lib = Load(R"({
        "icon": [{"id": "Star", "file": "icons/star.png"}, {"file": "icons/star.png"},
                 {"id": "Ghost", "file": "icons/ghost.png"}, "Moon"],
        "stickers": [{"id": "x"}],
        "stage": {"id": "1-1"}
    })");
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u) << log.Dump();  // no id x2, stickers, stage
    // A missing file is an error as soon as the manifest is read, not only when it is loaded.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "icons/ghost.png"));
    // Star and Ghost. An entry with an id is kept even when its file is missing; the one without
    // an id and the bare text "Moon" are not.
    EXPECT_EQ(lib->Entries(LibList::Icon).size(), 2u);

    // Cleared so that the error about Ghost below must come from loading the icons, not from
    // reading the manifest.
    log.Clear();
    EXPECT_EQ(lib->icon().Count(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Ghost")) << log.Dump();
    EXPECT_FALSE(lib->icon().Contains("Ghost"));
}

TEST_F(LibFiles, AManifestThatIsNoJsonObjectGivesNothing) {
    LogCapture log;
    // The array is never closed, so parsing fails. This and the absent file below log one error
    // each, which makes the two.
    EXPECT_EQ(Load("[1, 2"), nullptr);
    EXPECT_EQ(Lib::LoadManifest((assets() / "absent.json").string()), nullptr);
    EXPECT_EQ(log.ErrorCount(), 2u) << log.Dump();
}

TEST_F(LibFiles, DataAssetsAreMadeByTheirType) {
    LogCapture log;
    auto lib = Load(R"({"scriptableObject": [{"id": "Credits", "type": "Roll"}, {"id": "Odd", "type": "Nope"}]})");
    ASSERT_NE(lib, nullptr);
    // Registering after the manifest is read is still in time, as the data assets are not made
    // until scriptableObject() is asked for. An entry of an unregistered type is left out with an
    // error.
    lib->RegisterDataAssetType("Roll", [](const LibEntry& entry) {
        auto object = std::make_shared<engine::Object>();
        object->name = entry.id;
        return object;
    });
    EXPECT_EQ(lib->scriptableObject().Count(), 1);
    EXPECT_NE(lib->scriptableObject().GetByID("credits"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown type \"Nope\"")) << log.Dump();
}

TEST_F(LibFiles, TypedListsLoadThroughTheirTypeOnce) {
    auto lib = Load(R"({"stage": [{"id": "1-1", "stars": 3}, {"id": "1-2"}]})");
    ASSERT_NE(lib, nullptr);
    auto& stages = lib->stage<TestStage>();
    // The same address shows that the named accessor and the general one share one list instead of
    // each loading its own.
    EXPECT_EQ(&stages, &lib->Library<TestStage>(LibList::Stage));
    ASSERT_EQ(stages.Count(), 2);
    EXPECT_EQ(stages.GetByID("1-1")->stars, 3);
    // The list keeps the manifest's order, so index 1 is the second entry.
    EXPECT_EQ(stages.GetList()[1]->name, "1-2");
}

TEST(Lib, InstanceComesFromTheScenesLoaderOnce) {
    TestWorld world;
    LogCapture log;
    EXPECT_EQ(Lib::instance(), nullptr);
    // Asked twice on purpose: the lack of a loader is logged the first time only, hence one error
    // for two calls.
    EXPECT_EQ(Lib::instance(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1u) << log.Dump();

    auto lib = std::make_shared<Lib>();
    auto* loader = testing_support::MakeService(&SceneServices::libLoader, "LibLoader");
    // The earlier failures are not remembered: once the scene has a loader with a library, the
    // next call to instance() finds it.
    loader->lib = lib;
    log.Clear();
    EXPECT_EQ(Lib::instance(), lib.get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, std::to_string(lib->GetInstanceID()))) << log.Dump();
    EXPECT_EQ(Lib::ReloadLib(), lib.get());

    auto other = std::make_shared<Lib>();
    // A library set by hand takes the place of the loader's, though the loader is still in the
    // scene.
    Lib::SetInstance(other);
    EXPECT_EQ(Lib::instance(), other.get());
}

// The game's own manifest: every list that can be loaded here loads without a warning.
TEST(Lib, TheGameManifestLoadsCleanly) {
    TestWorld world;
    LogCapture log;
    auto lib = Lib::LoadManifest(std::string(TOSSPAN_ASSET_DIR) + "/lib.json", {TOSSPAN_BUILD_ASSET_DIR});
    ASSERT_NE(lib, nullptr);
    // Entries counts what the manifest lists and Count what was really loaded, so they are equal
    // only if no entry was dropped on the way.
    EXPECT_EQ(lib->audioClip().Count(), int(lib->Entries(LibList::AudioClip).size()));
    EXPECT_EQ(lib->icon().Count(), int(lib->Entries(LibList::Icon).size()));
    EXPECT_EQ(lib->scriptableObject().Count(), int(lib->Entries(LibList::ScriptableObject).size()));
    // The cast gives null for a missing asset as well as for one of another type, so this checks
    // both.
    EXPECT_NE(dynamic_cast<SL*>(lib->scriptableObject().GetByID("SL").get()), nullptr);
    EXPECT_NE(dynamic_cast<LinkSettings*>(lib->scriptableObject().GetByID("Links").get()), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.ErrorCount(), 0u) << log.Dump();
}

}  // namespace
