/*
 * Rasterizes glyphs with FreeType on first request and packs them into one shared texture, white
 * with the coverage in alpha. GetGlyph tries its cache, then picks a face, renders, packs the
 * bitmap and uploads the texture. When packing finds no room the atlas doubles, or is emptied once
 * at its largest. Either step makes texture coordinates copied earlier stale, and raises
 * generation to show it. Metrics and kerning use the same faces, so each call sets the face's size
 * before reading from it.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The atlas starts small and doubles when full, up to its largest size; only then is it cleared
// and filled anew. Most screens need a few hundred glyphs: 512 x 512 (1 MB, and as much again in
// the driver) holds them, where a 2048 x 2048 atlas from the start cost 16 MB on each side, most
// of it transparent, and a 16 MB upload for every new glyph.
constexpr int kInitialAtlasSize = 512;
constexpr int kMaxAtlasSize = 2048;
constexpr int kPadding = 1;

// The size fills the low 16 bits and the character sits above them: 'A' (65) at size 32 gives 65 *
// 65536 + 32 = 4259872.
uint64_t GlyphKey(char32_t c, int size) { return (uint64_t(c) << 16) | uint64_t(size & 0xFFFF); }

// Default faces, by preference. Debian's fonts-mplus and fonts-noto-cjk put them here.
const char* const kDefaultFiles[] = {
    "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

struct DefaultFontHolder {
    std::unique_ptr<Font> font;
};
}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    int currentSize = 0;
    // The size is state of the FreeType face, shared by glyph loading, metrics and kerning;
    // remembering it skips repeated calls.
    void SetSize(int pixels) {
        if (currentSize != pixels) {
            FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
            currentSize = pixels;
        }
    }
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::vector<std::string> files) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Log::Error("FreeType could not start; text will not be drawn.");
        // Leaves faces empty and atlasTexture unset; GetGlyph returns before touching the texture
        // when there are no faces.
        return;
    }
    library = lib;
    for (const std::string& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) {
            Log::Warning("Font file could not be opened: " + file);
            continue;
        }
        auto f = std::make_unique<Face>();
        f->face = face;
        faces.push_back(std::move(f));
    }
    atlasTexture = std::make_shared<Texture2D>(atlasSize, atlasSize);
    // Transparent white rather than transparent black, so bilinear filtering at a glyph's edge
    // fades the alpha without darkening the colour.
    atlasTexture->Fill({1, 1, 1, 0});
    atlasTexture->filterMode = FilterMode::Bilinear;
    atlasTexture->Apply();
}

Font::~Font() {
    // Faces go first: FT_Done_FreeType releases the faces still open, and ~Face would then free
    // them a second time.
    faces.clear();
    if (library) FT_Done_FreeType(static_cast<FT_Library>(library));
}

Font& Font::Default() {
    auto& holder = World::Current().registry.Get<DefaultFontHolder>();
    if (!holder.font) {
        std::vector<std::string> files;
        for (const char* f : kDefaultFiles)
            if (std::filesystem::exists(f)) files.push_back(f);
        holder.font = std::make_unique<Font>(files);
    }
    return *holder.font;
}

Font::Face* Font::FaceFor(char32_t codepoint, unsigned& glyphIndex) {
    // The order of the files is the order of preference. Index 0 is FreeType's "no such
    // character", so the search moves on to the next face.
    for (auto& f : faces) {
        glyphIndex = FT_Get_Char_Index(f->face, FT_ULong(codepoint));
        if (glyphIndex != 0) return f.get();
    }
    glyphIndex = 0;
    return nullptr;
}

void Font::ResetAtlas() {
    // References returned by earlier GetGlyph calls end here. Kerning values do not depend on the
    // atlas and are kept.
    glyphs.clear();
    pen = {1, 1};
    rowHeight = 0;
    atlasTexture->Fill({1, 1, 1, 0});
    ++generation;
}

bool Font::GrowAtlas() {
    if (atlasSize >= kMaxAtlasSize) return false;
    const int oldSize = atlasSize;
    atlasSize *= 2;
    // The glyphs keep their pixels where they are; only their share of the atlas halves.
    std::vector<Color32> grown(size_t(atlasSize) * size_t(atlasSize), Color32(255, 255, 255, 0));
    const std::vector<Color32>& old = atlasTexture->GetPixels32();
    // Copied row by row because the rows get longer. The pen is not moved, so packing continues
    // from the same place in the larger atlas.
    for (int y = 0; y < oldSize; ++y)
        std::copy_n(old.begin() + ptrdiff_t(y) * oldSize, oldSize, grown.begin() + ptrdiff_t(y) * atlasSize);
    atlasTexture->Reinitialize(atlasSize, atlasSize);
    atlasTexture->SetPixels32(std::move(grown));
    atlasTexture->Apply();
    // Growing from 512 to 1024 gives 0.5: a glyph at pixel 128 goes from 0.25 to 0.125, which is
    // still pixel 128.
    const float scale = float(oldSize) / float(atlasSize);
    for (auto& [key, glyph] : glyphs) glyph.uv = {glyph.uv.x * scale, glyph.uv.y * scale, glyph.uv.width * scale,
                                                  glyph.uv.height * scale};
    ++generation;
    return true;
}

// Fills rows from left to right, each as high as its tallest glyph. In a 512 atlas with the pen at
// x 500, a glyph 20 wide would need 521, so it starts a new row. When the height check then fails,
// the pen stays on that new row and a retry after growing goes on from there.
bool Font::Pack(int w, int h, glm::ivec2& at) {
    if (w + 2 * kPadding > atlasSize || h + 2 * kPadding > atlasSize) return false;
    if (pen.x + w + kPadding > atlasSize) {
        pen = {1, pen.y + rowHeight + kPadding};
        rowHeight = 0;
    }
    if (pen.y + h + kPadding > atlasSize) return false;
    at = pen;
    pen.x += w + kPadding;
    rowHeight = std::max(rowHeight, h);
    return true;
}

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    // Clamped before the key is built, so requests for 600 and 512 share one cached glyph.
    pixelSize = std::clamp(pixelSize, 1, 512);
    uint64_t key = GlyphKey(codepoint, pixelSize);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;

    Glyph g;
    unsigned index = 0;
    Face* face = faces.empty() ? nullptr : FaceFor(codepoint, index);
    if (!face && !faces.empty()) face = faces.front().get();  // draws the face's "missing" box
    if (!face) {
        if (!warnedEmpty) Log::Error("No font face could be opened; text is not drawn.");
        warnedEmpty = true;
        return glyphs[key] = g;
    }
    face->SetSize(pixelSize);
    // A glyph that fails to load is cached empty, so it is not tried again until the atlas is
    // reset.
    if (FT_Load_Glyph(face->face, index, FT_LOAD_RENDER) != 0) return glyphs[key] = g;
    FT_GlyphSlot slot = face->face->glyph;
    const FT_Bitmap& bmp = slot->bitmap;
    // The "missing" box keeps its bitmap and advance but is marked not valid.
    g.valid = index != 0;
    g.size = {float(bmp.width), float(bmp.rows)};
    g.bearing = {float(slot->bitmap_left), float(slot->bitmap_top)};
    // FreeType gives the advance in 64ths of a pixel: 640 means 10 pixels.
    g.advance = float(slot->advance.x) / 64.0f;
    // A character without ink, such as a space, takes no room in the atlas and keeps only its
    // metrics.
    if (bmp.width > 0 && bmp.rows > 0) {
        glm::ivec2 at;
        bool packed = Pack(int(bmp.width), int(bmp.rows), at);
        while (!packed && GrowAtlas()) packed = Pack(int(bmp.width), int(bmp.rows), at);
        if (!packed) {
            // Full at its largest: start over; glyphs in use are rasterized again as asked for.
            ResetAtlas();
            Pack(int(bmp.width), int(bmp.rows), at);
        }
        // The bitmap's first row is its top; the atlas runs bottom-up.
        for (unsigned y = 0; y < bmp.rows; ++y)
            for (unsigned x = 0; x < bmp.width; ++x) {
                uint8_t coverage = bmp.buffer[y * unsigned(std::abs(bmp.pitch)) + x];
                atlasTexture->SetPixel32(at.x + int(x), at.y + int(bmp.rows - 1 - y), {255, 255, 255, coverage});
            }
        atlasTexture->Apply();
        // Read after packing, since growing may have changed atlasSize.
        const float size = float(atlasSize);
        g.uv = {float(at.x) / size, float(at.y) / size, float(bmp.width) / size, float(bmp.rows) / size};
    }
    return glyphs[key] = g;
}

float Font::LineHeight(int pixelSize) {
    // Without a face the pixel size itself stands in for the metric.
    if (faces.empty()) return float(pixelSize);
    Face& f = *faces.front();
    f.SetSize(pixelSize);
    return float(f.face->size->metrics.height) / 64.0f;
}

float Font::Ascent(int pixelSize) {
    if (faces.empty()) return float(pixelSize);
    Face& f = *faces.front();
    f.SetSize(pixelSize);
    return float(f.face->size->metrics.ascender) / 64.0f;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    // The right character gets 21 bits, enough for any Unicode code point, and the size the lowest
    // 10, which tell sizes apart up to 1023.
    const uint64_t key = (uint64_t(left) << 32) | (uint64_t(right & 0x1FFFFF) << 10) | uint64_t(pixelSize & 0x3FF);
    if (auto it = kerning.find(key); it != kerning.end()) return it->second;
    float& value = kerning[key];
    // Stored before the checks, so a pair without kerning is cached as zero too.
    value = 0;
    unsigned a = 0, b = 0;
    Face* fa = FaceFor(left, a);
    Face* fb = FaceFor(right, b);
    // Kerning exists only within one face, so a pair drawn from two different faces gets none.
    if (!fa || fa != fb || !FT_HAS_KERNING(fa->face)) return value;
    fa->SetSize(pixelSize);
    FT_Vector k;
    if (FT_Get_Kerning(fa->face, a, b, FT_KERNING_DEFAULT, &k) == 0) value = float(k.x) / 64.0f;
    return value;
}

}  // namespace engine
