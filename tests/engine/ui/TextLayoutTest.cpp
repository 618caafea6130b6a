#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {
TextSettings Settings(float width, TextAnchor align = TextAnchor::UpperLeft) {
    TextSettings s;
    s.fontSize = 20;
    s.rect = {0, 0, width, 200};
    s.alignment = align;
    s.color = {0, 0, 0, 1};
    return s;
}
}  // namespace

TEST(TextLayoutTest, DefaultFontHasLatinAndJapaneseGlyphs) {
    TestWorld world;
    Font& font = Font::Default();
    ASSERT_TRUE(font.IsValid());
    for (char32_t c : std::u32string_view(U"Aa焼きたてパンケーキ！é")) EXPECT_TRUE(font.GetGlyph(c, 24).valid) << int(c);
}

TEST(TextLayoutTest, ColourRunsTintTheirGlyphsOnly) {
    TestWorld world;
    UIMesh mesh;
    GenerateText(Font::Default(), "a<color=#ff0000>bc</color>d", Settings(500), &mesh);
    ASSERT_EQ(mesh.vertices.size(), 16u);  // four glyphs, no tag text
    EXPECT_EQ(mesh.vertices[0].color, glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(mesh.vertices[4].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh.vertices[8].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh.vertices[12].color, glm::vec4(0, 0, 0, 1));
    // A tag that is not one stays as written; a stray close tag too.
    UIMesh plain;
    GenerateText(Font::Default(), "<nope>x</color>", Settings(500), &plain);
    EXPECT_EQ(plain.vertices.size(), 4u * 15);
    EXPECT_EQ(StripRichText("<color=#FFCC00AA>Egg</color> done"), "Egg done");
}

TEST(TextLayoutTest, WrapsLatinAtSpacesJapaneseBetweenCharactersAndHonoursLineBreaks) {
    TestWorld world;
    Font& font = Font::Default();
    TextMetrics one = GenerateText(font, "flip the pancake", Settings(1000), nullptr);
    EXPECT_EQ(one.lineCount, 1);
    TextMetrics wrapped = GenerateText(font, "flip the pancake", Settings(one.preferredWidth * 0.7f), nullptr);
    EXPECT_EQ(wrapped.lineCount, 2);  // "flip the" / "pancake"
    TextMetrics jp = GenerateText(font, "フライパンをゆすってたまごをひっくり返そう", Settings(100), nullptr);
    EXPECT_GE(jp.lineCount, 3);
    TextMetrics breaks = GenerateText(font, "one\ntwo\nthree", Settings(1000), nullptr);
    EXPECT_EQ(breaks.lineCount, 3);
    EXPECT_NEAR(breaks.preferredHeight, 3 * font.LineHeight(20), 1e-3);
}

TEST(TextLayoutTest, ClosingPunctuationNeverStartsALine) {
    TestWorld world;
    Font& font = Font::Default();
    // Width for exactly three wide characters: the 。 must stay with the text before it.
    float w = font.GetGlyph(U'あ', 20).advance * 3 + 0.5f;
    UIMesh mesh;
    TextMetrics m = GenerateText(font, "あいう。えお", Settings(w), &mesh);
    EXPECT_EQ(m.lineCount, 3);  // あい / う。え / お
    // The second line starts with う (moved down with its 。), at the left edge.
    float secondLineLeft = 1e9f;
    float firstY = mesh.vertices[0].position.y;
    for (auto& v : mesh.vertices)
        if (v.position.y < firstY - 10) secondLineLeft = std::min(secondLineLeft, v.position.x);
    EXPECT_LT(secondLineLeft, font.GetGlyph(U'あ', 20).advance);
}

TEST(TextLayoutTest, AlignmentCentresLines) {
    TestWorld world;
    UIMesh left, centre;
    GenerateText(Font::Default(), "Yes", Settings(300, TextAnchor::UpperLeft), &left);
    GenerateText(Font::Default(), "Yes", Settings(300, TextAnchor::MiddleCenter), &centre);
    float shift = centre.vertices[0].position.x - left.vertices[0].position.x;
    TextMetrics m = GenerateText(Font::Default(), "Yes", Settings(300), nullptr);
    EXPECT_NEAR(shift, (300 - m.preferredWidth) / 2, 1.0);
}

// What a typist shows: the typed prefix, then the rest of the text in a fully transparent run.
// Every step must place the typed glyphs exactly where the whole text puts them, draw nothing
// of the rest, and measure the same as the whole text.
TEST(TextLayoutTest, TransparentRunKeepsTheWholeLayoutAndDrawsNothing) {
    TestWorld world;
    Font& font = Font::Default();
    const std::string whole = "But the spatula flew <color=#ff1428>far away</color>, over the fence!";
    const std::string plain = StripRichText(whole);
    TextSettings settings = Settings(150);
    UIMesh full;
    TextMetrics wholeMetrics = GenerateText(font, whole, settings, &full);
    ASSERT_GE(wholeMetrics.lineCount, 3);

    size_t quadsBefore = 0;  // quads of the whole text's first k visible characters
    for (size_t k = 0; k <= plain.size(); ++k) {
        // The typed part keeps the red run (closed where it is cut), the rest is transparent.
        std::string typed = plain.substr(0, k);
        std::string shown;
        const size_t redBegin = plain.find("far away"), redEnd = redBegin + 8;
        for (size_t i = 0; i < typed.size(); ++i) {
            if (i == redBegin) shown += "<color=#ff1428>";
            if (i == redEnd) shown += "</color>";
            shown += typed[i];
        }
        if (typed.size() > redBegin && typed.size() < redEnd) shown += "</color>";
        shown += "<color=#00000000>" + plain.substr(k) + "</color>";

        UIMesh step;
        TextMetrics metrics = GenerateText(font, shown, settings, &step);
        EXPECT_EQ(metrics.lineCount, wholeMetrics.lineCount) << k;
        EXPECT_EQ(metrics.preferredHeight, wholeMetrics.preferredHeight) << k;
        if (k > 0 && plain[k - 1] != ' ') quadsBefore += 4;
        ASSERT_EQ(step.vertices.size(), quadsBefore) << "step " << k << ": " << shown;
        for (size_t v = 0; v < step.vertices.size(); ++v) {
            EXPECT_EQ(step.vertices[v].position, full.vertices[v].position) << k;
            EXPECT_EQ(step.vertices[v].color, full.vertices[v].color) << k;
        }
    }
    EXPECT_EQ(quadsBefore, full.vertices.size());
}

// The glyph atlas starts at 512 x 512 and doubles when full: a glyph rasterized before a growth
// still finds its own pixels through its (rescaled) rectangle, and texts lay out again.
TEST(TextLayoutTest, TheGlyphAtlasStartsSmallAndGrowsKeepingEveryGlyph) {
    TestWorld world;
    Font& font = Font::Default();
    ASSERT_TRUE(font.IsValid());
    EXPECT_EQ(font.atlas()->width(), 512);
    auto coverageAt = [&](const Glyph& g) {
        // The glyph's rectangle, sampled at a grid of points: its coverage pattern.
        std::vector<int> pattern;
        const int size = font.atlas()->width();
        for (float fy : {0.25f, 0.5f, 0.75f})
            for (float fx : {0.25f, 0.5f, 0.75f})
                pattern.push_back(font.atlas()->GetPixel32(int((g.uv.x + g.uv.width * fx) * float(size)),
                                                           int((g.uv.y + g.uv.height * fy) * float(size))).w);
        return pattern;
    };
    const Glyph first = font.GetGlyph(U'W', 96);
    const std::vector<int> before = coverageAt(first);
    const unsigned generation = font.atlasGeneration();
    // Large kana until the atlas has grown.
    for (char32_t c = U'あ'; font.atlas()->width() == 512 && c < U'ん'; ++c) font.GetGlyph(c, 96);
    EXPECT_EQ(font.atlas()->width(), 1024);
    EXPECT_EQ(font.atlas()->height(), 1024);
    EXPECT_NE(font.atlasGeneration(), generation);
    const Glyph& again = font.GetGlyph(U'W', 96);
    EXPECT_NEAR(again.uv.width, first.uv.width / 2, 1e-6);
    EXPECT_EQ(coverageAt(again), before);
}
