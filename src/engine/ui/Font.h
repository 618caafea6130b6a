#pragma once
// A font for canvas text: one or more font files (the first that has a glyph draws it, so a Latin
// face can fall back to a Japanese one) rasterized on demand by FreeType into one glyph atlas.
// The atlas texture holds coverage in its alpha channel (white colour), so the text's colour
// comes from its vertices.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Texture2D.h"
#include "engine/ui/Rect.h"

namespace engine {

struct Glyph {
    bool valid = false;       // false: no face has this character
    glm::vec2 size{0};        // bitmap size in pixels
    glm::vec2 bearing{0};     // from the pen position to the bitmap's top-left (y up)
    float advance = 0;        // pen advance in pixels
    Rect uv;                  // in the atlas, 0..1
};

class Font {
public:
    // Opens the files in order; the ones that fail are logged and skipped. A font without any
    // face draws nothing (and says so once).
    explicit Font(std::vector<std::string> files);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool IsValid() const { return !faces.empty(); }
    // The glyph of a character at a pixel size, rasterized on first use.
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    // Distance between baselines and the ascent above the baseline, in pixels.
    float LineHeight(int pixelSize);
    float Ascent(int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize);

    const std::shared_ptr<Texture2D>& atlas() const { return atlasTexture; }
    // Bumped whenever the atlas grew or was rebuilt (all glyph rectangles changed).
    unsigned atlasGeneration() const { return generation; }

    // The game's default font (M+ 2 with Noto Sans CJK behind it), made on first use, per World.
    static Font& Default();

private:
    struct Face;
    Face* FaceFor(char32_t codepoint, unsigned& glyphIndex);
    void ResetAtlas();
    bool Pack(int w, int h, glm::ivec2& at);
    // Doubles the atlas (the glyphs keep their pixels); false at the largest size.
    bool GrowAtlas();

    void* library = nullptr;  // FT_Library
    std::vector<std::unique_ptr<Face>> faces;
    std::shared_ptr<Texture2D> atlasTexture;
    std::unordered_map<uint64_t, Glyph> glyphs;
    // Kerning by (left, right, pixel size): asked for every character pair of every text laid
    // out, so it is looked up in FreeType once.
    std::unordered_map<uint64_t, float> kerning;
    int atlasSize = 512;  // pixels on a side, 512 to 2048
    glm::ivec2 pen{1, 1};
    int rowHeight = 0;
    unsigned generation = 0;
    bool warnedEmpty = false;
};

}  // namespace engine
