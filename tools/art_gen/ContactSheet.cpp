/*
 * Lays texture images out on one page: a grid of cells on top and, below it, three enlarged mock
 * scenes that differ only in the doneness state of their foods. MakeContactSheet fits each entry
 * into its cell and at the same time builds a map from id to image, so the grid loop has to finish
 * before the scenes are painted. MockScene then looks textures up in that map by id and paints
 * them back to front, each one blended over what is already there.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Noise.h"
#include "Shapes.h"

namespace art {

namespace {

constexpr int kCell = 144, kInner = 128, kColumns = 10;
constexpr int kMockW = 240, kMockH = 320, kMockScale = 2;

Image Checker(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.At(x, y) = ((x / 8 + y / 8) % 2) ? Color::Hex("#c9c4bd") : Color::Hex("#e4e0da");
    return img;
}

// A texture fitted into the cell's square, keeping its aspect.
Image Fitted(const Image& src) {
    // The longer side becomes kInner: a 256x64 texture gives k = 0.5 and a result of 128x32.
    // Smaller textures are enlarged the same way.
    const float k = float(kInner) / float(std::max(src.width(), src.height()));
    // At least one pixel a side, since a very long, thin texture would otherwise round to zero.
    const int w = std::max(1, int(std::lround(float(src.width()) * k)));
    const int h = std::max(1, int(std::lround(float(src.height()) * k)));
    // Shrink by whole factors first (box filter), then resample to the exact size.
    Image img = src;
    while (img.width() >= 2 * w && img.height() >= 2 * h) img = img.Downscaled(2);
    return img.Resized(w, h);
}

// ---- The mock scene ------------------------------------------------------------------------

class Mock {
public:
    // Keeps a reference to the map, not a copy, so the map and the images it points to must
    // outlive the Mock.
    explicit Mock(const std::map<std::string, const Image*>& textures) : tex(textures), img(kMockW, kMockH) {}

    const Image* T(const std::string& id) const {
        auto it = tex.find(id);
        return it == tex.end() ? nullptr : it->second;
    }

    // Paints `id` into the rectangle (x, y, w, h) of the mock, sampling u across and v up;
    // `mask(u, v)` gives the coverage (1 inside the thing's outline); `uScale` repeats u.
    template <typename Mask>
    void Quad(const std::string& id, float x, float y, float w, float h, Mask mask, float uScale = 1,
              float vScale = 1, bool wrap = false) {
        // An id without a texture is skipped, so an incomplete set still gives a scene, with that
        // thing absent.
        const Image* t = T(id);
        if (!t) return;
        for (int py = int(y); py < int(y + h); ++py)
            for (int px = int(x); px < int(x + w); ++px) {
                // Rectangles may hang over the mock's border. u and v still come from the full
                // rectangle, so the part that shows is cropped, not squeezed: the dish at x = -30
                // loses its left 30 columns.
                if (px < 0 || py < 0 || px >= kMockW || py >= kMockH) continue;
                // Sampled at pixel centres, with v flipped because rows run downward: in a
                // rectangle 10 high, the top row has v = 0.95.
                const float u = (float(px) + 0.5f - x) / w, v = 1.0f - (float(py) + 0.5f - y) / h;
                const float m = mask(u, v);
                if (m <= 0) continue;
                Color c = t->Sample(u * uScale, v * vScale, wrap);
                c.a *= m;
                img.At(px, py) = Over(c, img.At(px, py));
            }
    }
    void Sprite(const std::string& id, float cx, float cy, float w, float h) {
        Quad(id, cx - w / 2, cy - h / 2, w, h, [](float, float) { return 1.0f; });
    }
    // Maps the unit square to -1..1, so the outline touches the rectangle's sides and becomes an
    // ellipse when the rectangle is not square.
    static float Disc(float u, float v) { return Fill(Vec2(2 * u - 1, 2 * v - 1).Length() - 1.0f, 0.02f); }
    static float Squircle(float u, float v, float n) {
        return Fill(SuperNorm(2 * u - 1, 2 * v - 1, n) - 1.0f, 0.03f);
    }

    const std::map<std::string, const Image*>& tex;
    Image img;
};

// The cooking scene roughly as the tilted camera shows it, with every food in one doneness
// state ("raw", "cooked" or "burned"), at the internal resolution.
Image MockScene(const std::map<std::string, const Image*>& textures, const std::string& state) {
    Mock m(textures);
    auto all = [](float, float) { return 1.0f; };
    // Backdrop, far to near, then the garden table and its cloth.
    m.Quad("backdrop_sky", 0, 0, 240, 130, all, 0.6f, 1, true);
    m.Quad("backdrop_hills", 0, 40, 240, 100, all, 0.8f, 1, true);
    m.Quad("backdrop_trees", 0, 30, 240, 110, all, 1.0f, 1, true);
    m.Quad("backdrop_garden", 0, 80, 240, 70, all, 1.2f, 1, true);
    m.Quad("ground_grass", 0, 138, 240, 40, all, 2.0f, 0.5f, true);
    m.Quad("table_wood", 0, 150, 240, 170, all, 1.2f, 1.0f, true);
    m.Quad("table_cloth", 20, 160, 200, 150, all, 1.5f, 1.1f, true);
    // The stove: its front and its top, squashed by the tilt.
    m.Quad("stove_body", 40, 245, 160, 45, all);
    m.Quad("stove_top", 40, 185, 160, 80, [](float u, float v) {
        return Fill(SdRoundBox(Vec2(2 * u - 1, 2 * v - 1), {0, 0}, 1, 1, 0.25f), 0.02f);
    });
    // Five flames from x = 80 to 160, every second one 4 pixels higher. They come before the pan,
    // whose outside then covers their tips.
    for (int k = 0; k < 5; ++k)
        m.Sprite("flame", 80.0f + 20.0f * float(k), 236.0f - 4.0f * float(k % 2), 12, 22);
    // The pan with its handle.
    m.Quad("pan_handle", 196, 206, 44, 12, all);
    m.Quad(
        "pan_outside", 26, 215, 188, 18,
        [](float u, float) { return Fill(std::fabs(2 * u - 1) - 0.97f, 0.02f); }, 1, 1, true);
    // Painted after the outside, so that only the strip of the side below this ellipse stays
    // visible.
    m.Quad("pan_iron", 26, 150, 188, 80, Mock::Disc);
    m.Quad("oil_surface", 50, 162, 140, 56, Mock::Disc, 3, 2, true);
    // The foods, each with a soft shadow, then a few particles.
    struct Placed {
        const char* id;
        float x, y, w, h, squareness;
    };
    const Placed foods[] = {{"egg", 60, 166, 52, 22, 2},
                            {"pancake", 122, 160, 58, 28, 2},
                            {"bacon", 70, 196, 72, 12, 4},
                            {"toast", 150, 192, 40, 22, 6}};
    for (const Placed& f : foods) {
        // The shadow goes down just before its own food, a little larger and shifted right and
        // down, so it shows as a rim and can also fall on foods placed earlier in the list.
        m.Sprite("shadow", f.x + f.w / 2 + 3, f.y + f.h / 2 + 4, f.w * 1.1f, f.h * 1.2f);
        const float n = f.squareness;
        // The state completes the texture id, as in "egg" + "_" + "raw"; it must match the id's
        // suffix exactly or the food is left out.
        m.Quad(std::string(f.id) + "_" + state, f.x, f.y, f.w, f.h,
               [n](float u, float v) { return Mock::Squircle(u, v, n); });
        if (std::string(f.id) == "egg") {
            m.Quad("yolk_" + state, f.x + f.w * 0.4f, f.y + f.h * 0.25f, 16, 9, Mock::Disc);
        }
    }
    m.Sprite("sizzle_oil", 74, 160, 12, 12);
    m.Sprite("sizzle_oil", 160, 186, 10, 10);
    m.Sprite("sizzle_fire", 188, 176, 12, 12);
    m.Sprite("steam", 140, 130, 18, 34);
    m.Sprite("smoke", 40, 150, 26, 22);
    m.Sprite("splash", 100, 150, 22, 22);
    m.Sprite("spin", 205, 140, 24, 24);
    m.Sprite("star", 180, 110, 22, 22);
    m.Sprite("star", 200, 125, 14, 14);
    // A dish waiting on the left with a garnish.
    m.Quad("dish_white", -30, 262, 90, 50, Mock::Disc);
    m.Quad("dish_part_lettuce", 5, 272, 34, 22, all);
    m.Quad("dish_part_tomato", 20, 280, 14, 10, all);
    m.Quad("gyoza_" + state, 200, 270, 38, 20, Mock::Disc);
    m.Quad("sausage_" + state, 170, 292, 48, 14, [](float u, float v) { return Mock::Squircle(u, v, 3); });
    return m.img;
}

// Integer division repeats each source pixel in a scale x scale block: at scale 2, columns 0 and 1
// both read source column 0.
Image Nearest(const Image& src, int scale) {
    Image out(src.width() * scale, src.height() * scale);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.At(x, y) = src.At(x / scale, y / scale);
    return out;
}

}  // namespace

Image MakeContactSheet(const std::vector<SheetEntry>& entries) {
    // Rounds up, so 11 entries take 2 rows; with no entries the grid has no height and the scenes
    // start at the top.
    const int rows = (int(entries.size()) + kColumns - 1) / kColumns;
    const int gridH = rows * kCell;
    const int mockW = kMockW * kMockScale, mockH = kMockH * kMockScale;
    // The three scenes with their 8-pixel gaps need 3 * 480 + 32 = 1472 pixels, more than the
    // grid's 1440, so they set the width.
    const int width = std::max(kColumns * kCell, 3 * mockW + 4 * 8);
    Image sheet(width, gridH + mockH + 16, Color::Hex("#f6f2ea"));
    std::map<std::string, const Image*> byId;
    for (size_t i = 0; i < entries.size(); ++i) {
        const SheetEntry& e = entries[i];
        // Points into `entries`, which must stay unchanged until the scenes are painted. If an id
        // occurs twice, both get a cell but the scenes use the later one.
        byId[e.id] = &e.image;
        // Entry 13 falls in column 3, row 1, so its inner square starts at (440, 152).
        const int cx = int(i % kColumns) * kCell + (kCell - kInner) / 2;
        const int cy = int(i / kColumns) * kCell + (kCell - kInner) / 2;
        const Image fitted = Fitted(e.image);
        const int ox = cx + (kInner - fitted.width()) / 2, oy = cy + (kInner - fitted.height()) / 2;
        // The checkerboard has to go first, at the fitted size, to show through the texture's
        // transparent parts.
        sheet.Blit(Checker(fitted.width(), fitted.height()), ox, oy);
        sheet.Blit(fitted, ox, oy);
    }
    int x = 8;
    for (const char* state : {"raw", "cooked", "burned"}) {
        sheet.Blit(Nearest(MockScene(byId, state), kMockScale), x, gridH + 8);
        x += mockW + 8;
    }
    return sheet;
}

}  // namespace art
