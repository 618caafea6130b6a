/*
 * Covers textures in memory, their PNG form and the pool of temporary render textures. Row 0 is
 * the bottom row in memory while PNG stores the top row first, so encoding and decoding both have
 * to flip. Loading checks the size claims in a PNG before decoding, and a failure gives a reason
 * and leaves the texture as it was. The pool hands a released texture out again when size and
 * depth match and no one else still refers to it, and drops it after it has been idle long enough.
 */
#include "engine/render/Texture2D.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "support/TempPath.h"
#include "support/TestWorld.h"

using engine::Color32;
using engine::RenderTexture;
using engine::Texture2D;

namespace {
// Width and height differ and each pixel has its own colour, so swapped axes, flipped rows or a
// lost alpha show up. Pixel (2, 1), for example, is (200, 200, 7, 253).
Texture2D Gradient() {
    Texture2D t(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            t.SetPixel32(x, y, Color32(uint8_t(x * 100), uint8_t(y * 200), 7, uint8_t(255 - x)));
    return t;
}
}  // namespace

TEST(Texture2D, PngRoundTripKeepsEveryPixelAndTheBottomRowAtYZero) {
    const Texture2D original = Gradient();
    const std::vector<uint8_t> png = original.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // Starts at another size on purpose: LoadImage has to take the size from the file.
    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    ASSERT_EQ(loaded.width(), 3);
    ASSERT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetPixels32(), original.GetPixels32());
    EXPECT_EQ(loaded.GetPixel32(2, 1), Color32(200, 200, 7, 253));
}

TEST(Texture2D, PngFilesStoreTheTopRowFirst) {
    // Decoding by hand is out of scope; a 1x2 image tells the row order through stb itself.
    Texture2D t(1, 2);
    t.SetPixel32(0, 0, Color32(255, 0, 0, 255));  // bottom
    t.SetPixel32(0, 1, Color32(0, 0, 255, 255));  // top
    const auto path = testing_support::TempPath("texture-rows.png");
    std::string error;
    ASSERT_TRUE(t.SaveToFile(path.string(), &error)) << error;
    auto loaded = Texture2D::LoadFromFile(path.string(), &error);
    // Removed before the result is checked, because a failing ASSERT leaves the test at once and
    // would leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->name, path.filename().string());
    EXPECT_EQ(loaded->GetPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(loaded->GetPixel32(0, 1), Color32(0, 0, 255, 255));
}

TEST(Texture2D, BadInputFailsWithAReasonAndChangesNothing) {
    std::string error;
    EXPECT_FALSE(Texture2D::LoadFromFile("/nonexistent/x.png", &error));
    EXPECT_NE(error.find("/nonexistent/x.png"), std::string::npos);
    Texture2D t = Gradient();
    EXPECT_FALSE(t.LoadImage({1, 2, 3, 4, 5}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(t.width(), 3);
    EXPECT_FALSE(t.SaveToFile("/nonexistent/dir/out.png", &error));
}

// A damaged PNG's header can promise far more than its bytes hold. A chunk longer than the file
// would have the decoder reserve the promised size (2 GB here) before finding the bytes missing;
// a picture wider than any texture we draw would have it allocate width x height x 4.
TEST(Texture2D, APngThatPromisesMoreThanItHoldsIsRefusedBeforeDecoding) {
    const std::vector<uint8_t> good = Gradient().EncodeToPNG();
    // A PNG opens with an 8-byte signature, then each chunk has a 4-byte length and a 4-byte type,
    // so the first type is at bytes 12 to 15. The fixed offsets below rely on this layout.
    ASSERT_EQ(std::string(good.begin() + 12, good.begin() + 16), "IHDR");
    auto put32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
        // PNG numbers are big-endian: the highest byte goes first, so 0x40000000 is written as 40
        // 00 00 00.
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<uint8_t> longChunk = good;
    // IHDR holds 13 bytes of data and a 4-byte checksum, so it ends at 8 + 4 + 4 + 13 + 4 = 33,
    // where the next chunk's length begins.
    put32(longChunk, 33, 0x40000000);  // the chunk after IHDR claims 1 GB
    std::vector<uint8_t> wide = good;
    put32(wide, 16, 100000);  // IHDR width (its checksum no longer matches: refused before that)
    put32(wide, 20, 100000);
    std::vector<uint8_t> cutOff = good;  // the last chunk's header claims 1 GB, its bytes are gone
    ASSERT_EQ(std::string(cutOff.end() - 8, cutOff.end() - 4), "IEND");
    // IEND has no data, just length, type and checksum of 4 bytes each. Cutting the checksum
    // leaves the length 8 bytes before the end, which is where the false size goes.
    cutOff.resize(cutOff.size() - 4);
    put32(cutOff, cutOff.size() - 8, 0x40000000);
    std::vector<uint8_t> jpegLike = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0};
    const Case cases[] = {
        {"a chunk longer than the file", longChunk, "longer than"},
        {"a last chunk cut off after its header", cutOff, "longer than"},
        {"100000 x 100000", wide, "8192"},
        {"not a PNG", jpegLike, "PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D t = Gradient();
        std::string error;
        EXPECT_FALSE(t.LoadImage(c.bytes, &error));
        // Checking the reason as well as the failure shows that the intended check refused the
        // bytes and not some later decoding error.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(t.width(), 3);
    }
}

TEST(Texture2D, ColoursRoundToNearestAndClamp) {
    // 0.5 * 255 = 127.5 rounds up to 128 and 0.25 * 255 = 63.75 to 64; 1.5 and -1 are held to 255
    // and 0.
    EXPECT_EQ(engine::ToColor32({0.5f, 1.5f, -1, 0.25f}), Color32(128, 255, 0, 64));
    Texture2D t(2, 2);
    t.SetPixel(5, -3, {1, 0, 0, 1});  // clamped to (1, 0)
    EXPECT_EQ(t.GetPixel32(1, 0), Color32(255, 0, 0, 255));
}

TEST(RenderTexturePool, ReusesAReleasedTextureOfTheSameKindOnly) {
    testing_support::TestWorld world;
    auto& pool = world->registry.Get<engine::RenderTexturePool>();
    auto a = RenderTexture::GetTemporary(240, 427, 24);
    EXPECT_EQ(a->depth(), 24);
    const RenderTexture* first = a.get();
    RenderTexture::ReleaseTemporary(a);
    a.reset();  // the pool reuses only what nobody else holds
    auto sameKind = RenderTexture::GetTemporary(240, 427, 24);
    EXPECT_EQ(sameKind.get(), first);
    auto noDepth = RenderTexture::GetTemporary(240, 427, 0);
    EXPECT_NE(noDepth.get(), first);
    // The first texture was taken out again as sameKind, so it counts once, and the one without
    // depth is the second.
    EXPECT_EQ(pool.activeCount(), 2);
}

TEST(RenderTexturePool, KeepsATextureAMaterialStillSamples) {
    testing_support::TestWorld world;
    auto shadow = RenderTexture::GetTemporary(64, 64);
    engine::Material receiver("Unlit/Texture");
    receiver.SetTexture("_ShadowTex", shadow);
    RenderTexture::ReleaseTemporary(shadow);
    // Released but still referenced, so handing it out again would let new drawing overwrite what
    // the material samples.
    auto next = RenderTexture::GetTemporary(64, 64);
    EXPECT_NE(next, receiver.GetTexture("_ShadowTex"));
}

TEST(RenderTexturePool, DropsTexturesIdleForSomeFrames) {
    testing_support::TestWorld world;
    auto& pool = world->registry.Get<engine::RenderTexturePool>();
    RenderTexture::ReleaseTemporary(RenderTexture::GetTemporary(16, 16));
    // Exactly the idle limit: Trim still keeps the texture here and drops it one frame later,
    // which fixes the boundary.
    world.Frames(engine::RenderTexturePool::kIdleFrames);
    pool.Trim();
    EXPECT_EQ(pool.freeCount(), 1);
    world.Frames(1);
    pool.Trim();
    EXPECT_EQ(pool.freeCount(), 0);
}
