// The texture generator: it paints every texture of the manifest at the listed size, the same
// bytes on every run, foods that darken as they cook and burn, tiles without seams, sprites
// that fit their square, and it refuses a manifest that does not match its recipes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"

namespace {

namespace fs = std::filesystem;

const std::string kGenerator = std::string(TOSSPAN_BUILD_ASSET_DIR) + "/../tools/art_gen/art_gen";
const std::string kManifest = std::string(TOSSPAN_ASSET_DIR) + "/art/textures.json";
const std::string kFoods = std::string(TOSSPAN_ASSET_DIR) + "/foods";

struct Entry {
    std::string id, file, wrap;
    int width = 0, height = 0;
    bool alpha = false;
};

std::vector<Entry> ManifestEntries() {
    std::ifstream in(kManifest);
    const nlohmann::json manifest = nlohmann::json::parse(in);
    std::vector<Entry> out;
    for (const auto& t : manifest["textures"])
        out.push_back(
            {t["id"], t["file"], t.value("wrap", "clamp"), t["width"], t["height"], t.value("alpha", false)});
    return out;
}

int RunArtGen(const std::string& arguments, std::string* output = nullptr) {
    const std::string command = "\"" + kGenerator + "\" " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    const int status = pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// PNG header facts: size and colour type (2 RGB, 6 RGBA), read from the IHDR chunk.
struct PngHeader {
    int width = 0, height = 0, colourType = -1;
};
PngHeader ReadHeader(const fs::path& path) {
    const std::string bytes = ReadBytes(path);
    PngHeader h;
    if (bytes.size() < 33 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return h;
    auto be32 = [&](size_t at) {
        return int((unsigned char)bytes[at]) << 24 | int((unsigned char)bytes[at + 1]) << 16 |
               int((unsigned char)bytes[at + 2]) << 8 | int((unsigned char)bytes[at + 3]);
    };
    h.width = be32(16);
    h.height = be32(20);
    h.colourType = (unsigned char)bytes[25];
    return h;
}

float Luma(const glm::vec4& c) {
    return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z;
}

// One generator run shared by the tests below, into a fresh temporary folder.
class ArtGen : public testing::Test {
protected:
    static void SetUpTestSuite() {
        out = fs::temp_directory_path() / ("tosspan_art_" + std::to_string(::getpid()));
        fs::remove_all(out);
        status = RunArtGen(
            "--manifest \"" + kManifest + "\" --out \"" + out.string() + "\" --foods \"" + kFoods + "\"",
            &log);
    }
    static void TearDownTestSuite() { fs::remove_all(out); }

    void SetUp() override { ASSERT_EQ(status, 0) << "art_gen failed (is it built?): " << log; }

    static std::unique_ptr<engine::Texture2D> Load(const std::string& id) {
        std::string error;
        auto texture = engine::Texture2D::LoadFromFile((out / "textures" / (id + ".png")).string(), &error);
        EXPECT_TRUE(texture) << id << ": " << error;
        return texture;
    }

    static inline fs::path out;
    static inline int status = -1;
    static inline std::string log;
};

TEST_F(ArtGen, PaintsEveryListedTextureAtItsSizeAndChannels) {
    const std::vector<Entry> entries = ManifestEntries();
    ASSERT_GE(entries.size(), 24u + 3u);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.id);
        const PngHeader h = ReadHeader(out / e.file);
        EXPECT_EQ(h.width, e.width);
        EXPECT_EQ(h.height, e.height);
        EXPECT_EQ(h.colourType, e.alpha ? 6 : 2);
        // Every file the game will look for in the build's asset folder is there too.
        EXPECT_TRUE(fs::exists(fs::path(TOSSPAN_BUILD_ASSET_DIR) / e.file))
            << "build target tosspan_textures";
    }
}

TEST_F(ArtGen, EveryFoodKindHasItsThreeLooksInTheManifest) {
    std::ifstream in(kManifest);
    const nlohmann::json manifest = nlohmann::json::parse(in);
    std::map<std::string, bool> listed;
    for (const Entry& e : ManifestEntries()) listed[e.id] = true;
    for (const fs::directory_entry& file : fs::directory_iterator(kFoods)) {
        std::ifstream foodIn(file.path());
        const nlohmann::json food = nlohmann::json::parse(foodIn, nullptr, false);
        if (food.is_discarded() || !food.contains("id")) continue;
        const std::string id = food["id"];
        SCOPED_TRACE(id);
        ASSERT_TRUE(manifest["foods"].contains(id));
        for (const char* state : {"raw", "cooked", "burned"})
            EXPECT_TRUE(listed[manifest["foods"][id][state]]) << state;
    }
}

TEST_F(ArtGen, SecondRunWritesIdenticalBytes) {
    const fs::path again = out.string() + "_again";
    fs::remove_all(again);
    ASSERT_EQ(RunArtGen("--manifest \"" + kManifest + "\" --out \"" + again.string() + "\" --foods \"" +
                        kFoods + "\""),
              0);
    for (const Entry& e : ManifestEntries()) {
        const std::string first = ReadBytes(out / e.file), second = ReadBytes(again / e.file);
        EXPECT_FALSE(first.empty()) << e.id;
        EXPECT_TRUE(first == second) << e.id << " differs between runs";
    }
    fs::remove_all(again);
}

// Mean brightness over the whole square: raw and cooked in the order of the food, burned the
// darkest by a clear margin. An egg white and a fish fillet turn opaque and pale as they cook,
// and a yolk sets paler than its raw orange; the rest darken.
TEST_F(ArtGen, FoodsDarkenFromRawToCookedToBurned) {
    struct Case {
        const char* prefix;
        bool cookedIsBrighter;
    };
    const Case cases[] = {{"egg", true},      {"yolk", true},   {"pancake", false},
                          {"bacon", false},   {"steak", false}, {"fish_fillet", true},
                          {"sausage", false}, {"gyoza", false}, {"toast", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        float mean[3] = {0, 0, 0};
        const char* states[3] = {"raw", "cooked", "burned"};
        for (int s = 0; s < 3; ++s) {
            auto t = Load(std::string(c.prefix) + "_" + states[s]);
            ASSERT_TRUE(t);
            double sum = 0;
            for (int y = 0; y < t->height(); ++y)
                for (int x = 0; x < t->width(); ++x) sum += Luma(t->GetPixel(x, y));
            mean[s] = float(sum / double(t->width() * t->height()));
        }
        if (c.cookedIsBrighter)
            EXPECT_GT(mean[1], mean[0] + 0.02f);
        else
            EXPECT_LT(mean[1], mean[0] - 0.02f);
        EXPECT_LT(mean[2], 0.75f * std::min(mean[0], mean[1]));
    }
}

// A repeating texture's last column continues into its first about as smoothly as
// neighbouring columns follow each other (every repeating texture repeats across).
TEST_F(ArtGen, RepeatingTexturesHaveNoSeam) {
    for (const Entry& e : ManifestEntries()) {
        if (e.wrap != "repeat") continue;
        SCOPED_TRACE(e.id);
        auto t = Load(e.id);
        ASSERT_TRUE(t);
        auto columnGap = [&](int a, int b) {
            double sum = 0;
            for (int y = 0; y < t->height(); ++y) {
                const glm::vec4 d = t->GetPixel(a, y) - t->GetPixel(b, y);
                sum += std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) + std::fabs(d.w);
            }
            return sum / t->height();
        };
        double inside = 0;
        for (int x = 0; x + 1 < t->width(); ++x) inside = std::max(inside, columnGap(x, x + 1));
        EXPECT_LE(columnGap(t->width() - 1, 0), inside + 1e-6);
    }
}

// Sprites (transparent textures that do not repeat) stay inside their square: the outermost
// ring of pixels is all but clear, so a billboard never shows a cut edge.
TEST_F(ArtGen, SpritesFadeOutBeforeTheirBorder) {
    for (const Entry& e : ManifestEntries()) {
        if (!e.alpha || e.wrap == "repeat") continue;
        SCOPED_TRACE(e.id);
        auto t = Load(e.id);
        ASSERT_TRUE(t);
        float border = 0;
        for (int x = 0; x < t->width(); ++x)
            border = std::max({border, t->GetPixel(x, 0).w, t->GetPixel(x, t->height() - 1).w});
        for (int y = 0; y < t->height(); ++y)
            border = std::max({border, t->GetPixel(0, y).w, t->GetPixel(t->width() - 1, y).w});
        EXPECT_LT(border, 0.05f);
    }
}

// A manifest entry the tool cannot paint, or one recipe missing from the manifest, fails the
// run with a message naming it, so the build stops instead of shipping a missing texture.
TEST(ArtGenManifest, RefusesUnknownAndMissingTextures) {
    const fs::path dir = fs::temp_directory_path() / ("tosspan_art_bad_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ifstream in(kManifest);
    nlohmann::json manifest = nlohmann::json::parse(in);

    nlohmann::json unknown = manifest;
    unknown["textures"].push_back(
        {{"id", "no_such_texture"}, {"file", "textures/x.png"}, {"width", 8}, {"height", 8}});
    std::ofstream(dir / "unknown.json") << unknown.dump();
    std::string output;
    EXPECT_EQ(RunArtGen("--manifest \"" + (dir / "unknown.json").string() + "\" --out \"" +
                            (dir / "out").string() + "\"",
                        &output),
              1);
    EXPECT_NE(output.find("no_such_texture"), std::string::npos) << output;

    nlohmann::json missing = manifest;
    const std::string dropped = missing["textures"][0]["id"];
    missing["textures"].erase(0);
    std::ofstream(dir / "missing.json") << missing.dump();
    EXPECT_EQ(RunArtGen("--manifest \"" + (dir / "missing.json").string() + "\" --out \"" +
                            (dir / "out").string() + "\"",
                        &output),
              1);
    EXPECT_NE(output.find(dropped), std::string::npos) << output;
    // Nothing half-written: a refused manifest paints nothing.
    EXPECT_FALSE(fs::exists(dir / "out"));
    fs::remove_all(dir);
}

}  // namespace
