/*
 * Checks saves kept as folders under Save in the data folder. Each save call takes nodes from the
 * Prefs tree and writes them to data.bin, with the arguments that describe the save in info.txt;
 * global nodes go to global.save and local ones to the progress saves. LoadAtPath goes the other
 * way, replacing the tree and flushing the result. The tests look at the files, at PrefsFile and
 * at the tree, and pin WallClock wherever a name or time has to be predictable.
 */
#include "game/GeneralAsset/Save/SaveDataUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PrefsTesting.h"
#include "support/game/UiTestScene.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Flags/Flag.h"
#include "game/GeneralAsset/Panels/UI_Fader.h"
#include "game/GeneralAsset/Basics/WallClock.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using testing_support::LogCapture;

namespace {

// Each test gets its own data folder through world, so counts of save folders start from zero.
class SaveDataUtilityTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    std::string Root() { return (world.dataDir() / "Save").string(); }
    // A file that cannot be opened reads as an empty string, so a match with non-empty text also
    // proves that the file exists.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::vector<std::string> Paths(const std::vector<Prefs::Node>& nodes) {
        std::vector<std::string> paths;
        for (const Prefs::Node& node : nodes) paths.emplace_back(node.Path());
        return paths;
    }
};

}  // namespace

TEST_F(SaveDataUtilityTest, EachKindOfSaveHasItsFolderAndArguments) {
    // 2024-03-05 19:15:02 UTC; the folder names follow the local clock.
    WallClock::Pin(638452197020000000 + 12 * 36000000000LL);
    Prefs::local().SaveData("a", int32_t(1));
    // One local and one global node, so that the loads at the end can show which kind went into
    // which save.
    Prefs::global().SaveData("g", int32_t(2));

    // The ".sav" ending is dropped before the folder is named, which makes this auto.save and not
    // auto.sav.save.
    ASSERT_TRUE(SaveDataUtility::Save("auto.sav"));
    ASSERT_TRUE(SaveDataUtility::Save("Auto"));
    ASSERT_TRUE(SaveDataUtility::SavePreServe(1));
    ASSERT_TRUE(SaveDataUtility::SaveAuto("ctx", false));
    ASSERT_TRUE(SaveDataUtility::SaveAuto("dated", true));
    ASSERT_TRUE(SaveDataUtility::SaveGlobal());

    const std::string ticks = std::to_string(WallClock::UtcNow().ticks);
    // Arguments are written in the order they were added, each as a bar, the key, an equals sign
    // and the value; a mark without a value, such as AutoSave, still keeps its equals sign.
    EXPECT_EQ(Read(Root() + "/auto.save/info.txt"), "|time=" + ticks);
    EXPECT_TRUE(fs::exists(Root() + "/Auto.save/data.bin"));
    EXPECT_EQ(Read(Root() + "/PreServe1.save/info.txt"), "|time=" + ticks + "|PreServe=1");
    EXPECT_EQ(Read(Root() + "/ctx.save/info.txt"), "|time=" + ticks + "|AutoSave=");
    // The settings save carries no time, only the mark Hidden.
    EXPECT_EQ(Read(Root() + "/global.save/info.txt"), "|Hidden=");
    EXPECT_TRUE(fs::exists(Root() + "/dated" + WallClock::LocalTimeStamp() + ".save"));

    // The folder path alone is enough to load a save; no arguments have to be filled in first.
    PrefsFile global;
    global.directoryPath = Root() + "/global.save";
    EXPECT_EQ(Paths(*global.Load()), std::vector<std::string>{"global/g"});
    PrefsFile local;
    local.directoryPath = Root() + "/auto.save";
    EXPECT_EQ(Paths(*local.Load()), std::vector<std::string>{"local/a"});
}

// The time zone is set to UTC so that the local stamp can be written out by hand, and tzset makes
// the C library take up the change. An hour is 36000000000 ticks, so adding 12 hours gives
// 19:15:02, stamped 07, and taking off 7 gives 00:15:02, where midnight is stamped 12.
TEST_F(SaveDataUtilityTest, TimeStampUsesTheTwelveHourClock) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    WallClock::Pin(638452197020000000 + 12 * 36000000000LL);  // 19:15:02
    EXPECT_EQ(WallClock::LocalTimeStamp(), "2024_03_05_071502");
    WallClock::Pin(638452197020000000 - 7 * 36000000000LL);  // 00:15:02
    EXPECT_EQ(WallClock::LocalTimeStamp(), "2024_03_05_121502");
    PrefsFile file = SaveDataUtility::CreatePrefsFile();
    EXPECT_EQ(file.directoryPath, Root() + "/2024_03_05_121502.save");
    // The argument keeps the full UTC ticks, while the folder name holds the local time in whole
    // seconds.
    EXPECT_EQ(file.args.Read("time"), std::to_string(638452197020000000 - 7 * 36000000000LL));
    ::unsetenv("TZ");
    ::tzset();
}

TEST_F(SaveDataUtilityTest, AnEmptyGlobalSaveAndARepeatedBackupRewriteInPlace) {
    ASSERT_TRUE(SaveDataUtility::SaveGlobal());
    std::optional<std::vector<Prefs::Node>> nodes = SaveDataUtility::LoadGlobalNodes();
    // An empty save still loads as a list with no nodes, which differs from no result at all.
    ASSERT_TRUE(nodes);
    EXPECT_TRUE(nodes->empty());

    Prefs::local().SaveData("v", int32_t(1));
    ASSERT_TRUE(SaveDataUtility::SavePreServe(1));
    Prefs::local().SaveData("v", int32_t(2));
    ASSERT_TRUE(SaveDataUtility::SavePreServe(1));
    // global.save and PreServe1.save: the second backup took the place of the first instead of
    // adding a folder.
    EXPECT_EQ(PrefsFile::LoadPrefsFiles().size(), 2u);
    PrefsFile backup;
    backup.directoryPath = Root() + "/PreServe1.save";
    EXPECT_EQ((*backup.Load())[0].value_int, 2);
}

TEST_F(SaveDataUtilityTest, UnsafeNamesWriteAndDeleteNothing) {
    Prefs::local().SaveData("v", int32_t(1));
    ASSERT_TRUE(SaveDataUtility::Save("keep"));
    // This is where "../outside" would lead from the Save folder, so an escaping save or delete
    // would have a real target.
    fs::create_directories(world.dataDir() / "outside.save");

    // Covers parent steps, both kinds of slash, an absolute path and a drive prefix; all are
    // refused whatever the platform running the test.
    for (const char* name : {"../outside", "..", "a/b", "/tmp/x", "C:x", "a\\b"}) {
        LogCapture log;
        EXPECT_FALSE(SaveDataUtility::Save(name)) << name;
        EXPECT_FALSE(SaveDataUtility::SaveAuto(name, false)) << name;
        EXPECT_FALSE(SaveDataUtility::Delete(name)) << name;
        // The good name comes first on purpose: every name has to be checked before the first
        // folder is deleted, or "keep" would be lost.
        EXPECT_FALSE(SaveDataUtility::DeleteMultiple({"keep", name})) << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Refused the save name")) << name;
    }
    EXPECT_TRUE(fs::exists(Root() + "/keep.save")) << "a refused DeleteMultiple deletes nothing";
    EXPECT_TRUE(fs::exists(world.dataDir() / "outside.save"));
    EXPECT_EQ(PrefsFile::LoadPrefsFiles().size(), 1u);
}

// A progress save can never take the place of the settings save, nor of a nameless or hidden
// folder: the names are checked as the folder will be named (a trailing lower-case extension
// dropped), and "global" in any case (a case-insensitive file system takes one for the other).
TEST_F(SaveDataUtilityTest, ReservedNamesAreRefusedForProgressSaves) {
    Prefs::global().SaveData("volume", 0.5f);
    ASSERT_TRUE(SaveDataUtility::SaveGlobal());
    // The bytes are kept so that the check after the loop notices a changed settings save, not
    // just a missing one.
    const std::string settings = Read(Root() + "/global.save/data.bin");
    Prefs::local().SaveData("level", int32_t(3));

    // "global.sav" turns into "global" and ".sav" into an empty name once the extension is
    // dropped.
    for (const char* name : {"global", "global.sav", "Global", "GLOBAL", "", ".sav", ".hidden", ".global"}) {
        LogCapture log;
        EXPECT_FALSE(SaveDataUtility::Save(name)) << '"' << name << '"';
        EXPECT_FALSE(SaveDataUtility::SaveAuto(name, false)) << '"' << name << '"';
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is reserved")) << '"' << name << "\"\n" << log.Dump();
    }
    EXPECT_EQ(Read(Root() + "/global.save/data.bin"), settings);
    EXPECT_EQ(PrefsFile::LoadPrefsFiles().size(), 1u);

    // Names that only resemble them are ordinary saves.
    for (const char* name : {"global2", "my.global", "global.SAV"}) EXPECT_TRUE(SaveDataUtility::Save(name)) << name;
    // The stamp becomes part of the name before the check, so an empty name passes here although
    // it was refused without the stamp.
    EXPECT_TRUE(SaveDataUtility::SaveAuto("", true)) << "a time-stamped automatic save has a name";
    EXPECT_TRUE(SaveDataUtility::SavePreServe(1));
}

TEST_F(SaveDataUtilityTest, LoadAtPathReplacesTheTreeWithTheSaveAndTheSettings) {
    Prefs::local().SaveData("level", int32_t(3));
    Prefs::global().SaveData("volume", 0.5f);
    ASSERT_TRUE(SaveDataUtility::Save("slot"));
    ASSERT_TRUE(SaveDataUtility::SaveGlobal());

    Prefs::local().SaveData("level", int32_t(9));
    Prefs::local().SaveData("later", int32_t(1));
    Prefs::global().SaveData("volume", 1.0f);
    // Only the slot is named, yet global.save is read too: level goes from 9 back to 3 and volume
    // from 1.0 back to 0.5. "later" is in neither save and disappears, because the tree is
    // replaced and not merged.
    ASSERT_TRUE(SaveDataUtility::LoadAtPath(Root() + "/slot.save"));

    int32_t level = 0;
    EXPECT_TRUE(Prefs::local().LoadData("level", level));
    EXPECT_EQ(level, 3);
    EXPECT_FALSE(Prefs::local().HasData("later"));
    float volume = 0;
    EXPECT_TRUE(Prefs::global().LoadData("volume", volume));
    EXPECT_EQ(volume, 0.5f);
    EXPECT_EQ(prefs_testing::OnDisk()->GetInt("local/level"), 3) << "applied and flushed";
}

// Covers a folder without data.bin, one whose data cannot be decoded and one that does not exist.
// The refusal has to come before the tree is cleared, so the progress must still be 7 in both the
// tree and the store after each attempt.
TEST_F(SaveDataUtilityTest, LoadAtPathRefusesASaveWithoutReadableData) {
    Prefs::local().SaveData("progress", int32_t(7));
    // With a readable settings save in place, the refusals below come from the named folder alone.
    ASSERT_TRUE(SaveDataUtility::SaveGlobal());
    fs::create_directories(Root() + "/empty.save");
    fs::create_directories(Root() + "/broken.save");
    std::ofstream(Root() + "/broken.save/data.bin") << "not a stream";

    for (const char* folder : {"/empty.save", "/broken.save", "/missing.save"}) {
        LogCapture log;
        EXPECT_FALSE(SaveDataUtility::LoadAtPath(Root() + folder)) << folder;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Refused to load")) << folder;
        int32_t progress = 0;
        EXPECT_TRUE(Prefs::local().LoadData("progress", progress)) << folder;
        EXPECT_EQ(progress, 7) << folder;
        EXPECT_EQ(engine::KeyValueStore::Current().GetInt("local/progress"), 7) << folder;
    }
}

TEST_F(SaveDataUtilityTest, DeleteByNameAndBackupsThatAreAlsoAutomatic) {
    Prefs::local().SaveData("v", int32_t(1));
    ASSERT_TRUE(SaveDataUtility::Save("a"));
    ASSERT_TRUE(SaveDataUtility::Save("b"));
    ASSERT_TRUE(SaveDataUtility::Save("c"));
    ASSERT_TRUE(SaveDataUtility::SavePreServe(2));
    ASSERT_TRUE(SaveDataUtility::SaveAuto("auto", false));
    // Built by hand because the save calls above set either PreServe or AutoSave, and DeleteServe
    // is to remove the folders that have both.
    PrefsFile both;
    both.directoryPath = Root() + "/both.save";
    both.args.Add("PreServe", "3");
    both.args.Add("AutoSave", "");
    ASSERT_TRUE(both.Save());

    ASSERT_TRUE(SaveDataUtility::Delete("a"));
    // A name with no folder behind it does not make the call fail.
    ASSERT_TRUE(SaveDataUtility::DeleteMultiple({"b", "c", "nothing"}));
    SaveDataUtility::DeleteServe();

    std::vector<std::string> left;
    for (const PrefsFile& file : PrefsFile::LoadPrefsFiles()) left.push_back(file.Name());
    // Sorted so that the result does not depend on the order in which folders are listed; capitals
    // sort before small letters.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"PreServe2", "auto"}));
}

TEST_F(SaveDataUtilityTest, NewFilenameSkipsTakenNames) {
    fs::create_directories(Root());
    EXPECT_EQ(SaveDataUtility::GetNewFilename(), "000.save");
    fs::create_directories(Root() + "/000.save");
    // A plain file takes the name just as a folder does, so the search moves on from 001 to 002.
    std::ofstream(Root() + "/001.save") << "";
    EXPECT_EQ(SaveDataUtility::GetNewFilename(), "002.save");
}

TEST_F(SaveDataUtilityTest, LoadSaveDataFadesOutAndLoadsNothing) {
    // No fader exists yet, so the routine runs to its end inside this call.
    engine::RoutineHandle alone = engine::Routine::Run(SaveDataUtility::LoadSaveData(PrefsFile()));
    EXPECT_FALSE(alone.IsRunning()) << "without a fader there is nothing to wait for";

    UI_Fader* fader = ui_test::MakeFader(ui_test::MakeCanvas());
    world.Frames(1);
    Prefs::local().SaveData("kept", int32_t(1));
    engine::RoutineHandle handle = engine::Routine::Run(SaveDataUtility::LoadSaveData(PrefsFile()));
    EXPECT_TRUE(UI_Fader::isProcessing());
    EXPECT_EQ(fader->speed, 1.0f);
    EXPECT_EQ(fader->color.x + fader->color.y + fader->color.z, 0.0f) << "toward black";
    // At speed 1 the fade lasts about a second: still running after 0.5 s, finished after 1.1 s.
    world.Seconds(0.5);
    EXPECT_TRUE(handle.IsRunning());
    world.Seconds(0.6);
    EXPECT_FALSE(handle.IsRunning()) << "ends after the fade";
    // The tree is untouched, since the routine waits for the fade and applies no save.
    EXPECT_TRUE(Prefs::local().HasData("kept"));
}

// A save folder whose data.bin a real .NET runtime wrote (tests/fixtures/nrbf).
TEST_F(SaveDataUtilityTest, ADotNetWrittenSaveLoadsIntoTheTree) {
    fs::create_directories(Root() + "/dotnet.save");
    fs::copy_file(std::string(TOSSPAN_FIXTURE_DIR) + "/nrbf/node_list_basic.bin", Root() + "/dotnet.save/data.bin");
    // There is no global.save in this test, so a save also loads when no settings were ever saved.
    ASSERT_TRUE(SaveDataUtility::LoadAtPath(Root() + "/dotnet.save"));

    Flag first;
    EXPECT_TRUE(Flag::Load(Prefs::local(), "Flags/First", first, Flag("none")));
    EXPECT_EQ(first.count(), 1);
    int32_t best = 0;
    EXPECT_TRUE(Prefs::local().LoadData("Stage/stage_017/bestScore", best));
    EXPECT_EQ(best, 98765);
    std::string text;
    Prefs::local().LoadData("note/text", text);
    // The line break and the closing tag are ordinary text and must come through unchanged.
    EXPECT_EQ(text, "first line\nsecond line</value>");
    DateTime login;
    EXPECT_TRUE(Prefs::local().Child("chrono").LoadData("login_GameTime", login));
    // Compared with ticks and kind together, so the UTC mark has to survive the load as well.
    EXPECT_EQ(login, (DateTime{638452197020000000, DateTimeKind::Utc}));
    EXPECT_FALSE(engine::KeyValueStore::Current().HasKey("local/custom/epsilon")) << "deleted in the file";

    std::ifstream base64(std::string(TOSSPAN_FIXTURE_DIR) + "/nrbf/language_jp.base64.txt");
    // Read whole and untrimmed, so even a line break at the end of the fixture would count as a
    // difference.
    std::string expected((std::istreambuf_iterator<char>(base64)), {});
    EXPECT_EQ(Prefs::Serialize(LanguageType::Jp), expected) << "the same text .NET stores";
}
