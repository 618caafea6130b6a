// The generated sounds and music against their manifest (assets/audio/clips.json): every file
// the build made decodes, clip names are unique, every effect the game plays is there, and the
// music loops where the manifest says, on material that makes a seamless loop.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "game/GeneralScripts/BGM.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kSounds = std::filesystem::path(TOSSPAN_BUILD_ASSET_DIR) / "sounds";

nlohmann::json Manifest() {
    std::ifstream file(std::string(TOSSPAN_ASSET_DIR) + "/audio/clips.json");
    return nlohmann::json::parse(file);
}

TEST(SoundAssets, TheManifestNamesEveryEffectTheGamePlaysOnce) {
    const nlohmann::json manifest = Manifest();
    std::set<std::string> names;
    for (const auto& clip : manifest["clips"]) EXPECT_TRUE(names.insert(clip["id"].get<std::string>()).second);
    for (const char* id : {"fail", "success", "flip", "slap", "applause", "star", "point", "OpenWindow", "CloseWindow",
                           "Button", "Disabled"})
        EXPECT_EQ(names.count(id), 1u) << id;
}

TEST(SoundAssets, EveryGeneratedClipDecodes) {
    ASSERT_TRUE(std::filesystem::exists(kSounds)) << "the sounds were not generated (tosspan_sounds)";
    const nlohmann::json manifest = Manifest();
    for (const auto& clip : manifest["clips"]) {
        const std::string path = (std::filesystem::path(TOSSPAN_BUILD_ASSET_DIR) / std::string(clip["file"])).string();
        auto decoded = engine::AudioClip::Load(path);
        ASSERT_TRUE(decoded) << path;
        EXPECT_GT(decoded->LengthSeconds(), 0.05) << path;
        EXPECT_LE(decoded->LengthSeconds(), 5.0) << path;
        float peak = 0;
        for (int64_t i = 0; i < decoded->Frames() * decoded->Channels(); ++i)
            peak = std::max(peak, std::fabs(decoded->Samples()[i]));
        EXPECT_GT(peak, 0.3f) << path;  // audible, not clipped
        EXPECT_LT(peak, 0.99f) << path;
    }
}

TEST(SoundAssets, MusicLoopsOnMatchingMaterialAndIsLongEnough) {
    ASSERT_TRUE(std::filesystem::exists(kSounds)) << "the sounds were not generated (tosspan_sounds)";
    testing_support::TestWorld world;
    auto entries = BGM::LoadEntries(std::string(TOSSPAN_ASSET_DIR) + "/audio/clips.json", {TOSSPAN_BUILD_ASSET_DIR});
    ASSERT_EQ(entries.size(), 2u);
    for (const BGM::Entry& entry : entries) {
        SCOPED_TRACE(entry.id);
        EXPECT_GE(entry.loop_end - entry.loop_start, 40.0f);
        EXPECT_GE(entry.loop_start, 1.0f);  // a full second of lead for the hand-over
        EXPECT_GT(entry.clip->LengthSeconds(), entry.loop_end + 0.5);
        ASSERT_TRUE(entry.clip->IsStreamed());  // music plays from its file
        const engine::AudioClipPtr decoded = engine::AudioClip::Load(entry.clip->Path());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->Frames(), entry.clip->Frames());
        // The 0.2 s before each loop point cross-fade into each other: they must carry the same
        // music (close levels), or the hand-over would be heard as a jump.
        auto rms = [&](double endSeconds) {
            const int64_t to = int64_t(endSeconds * 48000), from = to - 9600;
            double sum = 0;
            for (int64_t i = from; i < to; ++i) sum += double(decoded->Samples()[i * 2]) * decoded->Samples()[i * 2];
            return std::sqrt(sum / 9600);
        };
        const double before = rms(entry.loop_start), atEnd = rms(entry.loop_end);
        EXPECT_GT(before, 0.01);
        EXPECT_NEAR(before / atEnd, 1.0, 0.35);
    }
}

}  // namespace

// A music entry whose fields are not of their kind is left out with an error naming it; the
// others still load. (A text where a number belongs used to escape as an exception.)
TEST(SoundAssets, AMusicEntryOfTheWrongKindsIsLeftOutWithAnError) {
    testing_support::TestWorld world;
    const std::string good = R"({"id": "CookingTime", "file": "sounds/cooking_time.ogg", "loop_start": 1, "loop_end": 50})";
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(TOSSPAN_BUILD_ASSET_DIR) / "sounds/cooking_time.ogg"));
    const std::string text = R"({"music": [)" + good + R"(, {"id": "a", "file": "sounds/cooking_time.ogg", "loop_start": "10"},
        {"id": "b", "file": "sounds/cooking_time.ogg", "loop_end": 1e300}, 5, {"id": 3}]})";
    testing_support::LogCapture log;
    std::vector<BGM::Entry> entries = BGM::ParseEntries(text, {TOSSPAN_BUILD_ASSET_DIR}, "clips.json");
    ASSERT_EQ(entries.size(), 1u) << log.Dump();
    EXPECT_EQ(entries[0].id, "CookingTime");
    EXPECT_EQ(entries[0].loop_end, 50.0f);
    EXPECT_EQ(log.ErrorCount(), 4u) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "clips.json, music 1: \"loop_start\" is not a number")) << log.Dump();
}
