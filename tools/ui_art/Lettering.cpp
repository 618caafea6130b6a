/*
 * Turns a line of text into a single distance shape. TextShape has FreeType walk each glyph into
 * an OutlineSink, converts the contours to picture pixels, poses each letter, centres the whole
 * line and bakes the union of the letters on a grid. The steps depend on their order: poses change
 * the ink's extent, so centring follows them, and the letter bounds used while baking are taken
 * from the final points. The returned shape needs only the grid, not the font or the letters.
 */
#include "Lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/glm.hpp>

namespace ui_art {

DistanceField::DistanceField(int width, int height, std::vector<float> values)
    : w(width), h(height), d(std::move(values)) {}

float DistanceField::operator()(glm::vec2 p) const {
    // Grid values sit at pixel centres; beyond the grid, the nearest edge value plus the way out.
    glm::vec2 g = p - 0.5f;
    glm::vec2 inside = glm::clamp(g, glm::vec2(0), glm::vec2(float(w - 1), float(h - 1)));
    // Zero on the grid, so it changes nothing there.
    float outside = glm::length(g - inside);
    // Stopping at w - 2 leaves a right-hand neighbour: with w = 10 and inside.x = 9, x0 is 8 and
    // fx is 1, which reads column 9 exactly. A grid one pixel wide uses column 0 for both.
    int x0 = std::min(int(inside.x), w - 2 < 0 ? 0 : w - 2), y0 = std::min(int(inside.y), h - 2 < 0 ? 0 : h - 2);
    int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    float fx = inside.x - float(x0), fy = inside.y - float(y0);
    auto at = [&](int x, int y) { return d[size_t(y) * size_t(w) + size_t(x)]; };
    float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
    float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
    return top + (bottom - top) * fy + outside;
}

// Calls the shape once per pixel here; later samples cost four reads, however complex the shape
// was.
std::shared_ptr<const DistanceField> Bake(const Sdf& shape, int width, int height) {
    std::vector<float> values(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) values[size_t(y) * size_t(width) + size_t(x)] = shape({x + 0.5f, y + 0.5f});
    return std::make_shared<DistanceField>(width, height, std::move(values));
}

namespace {

// One letter's outline as closed polygons (curves flattened), in picture pixels.
struct Letter {
    std::vector<std::vector<glm::vec2>> contours;
    glm::vec2 lo{0}, hi{0};  // bounds of the points

    // Signed distance: to the nearest edge, negative inside by the non-zero winding rule.
    float Distance(glm::vec2 p) const {
        float best = std::numeric_limits<float>::max();
        int winding = 0;
        for (const auto& c : contours)
            for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
                glm::vec2 a = c[j], b = c[i], e = b - a, w = p - a;
                float t = std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-9f), 0.0f, 1.0f);
                glm::vec2 q = w - e * t;
                best = std::min(best, glm::dot(q, q));
                // Each edge includes its upper end and excludes its lower one, so a corner level
                // with p is not counted twice and a horizontal edge never counts. Edges going down
                // add 1 and edges going up take 1 away, if p is on the proper side.
                if (a.y <= p.y) {
                    if (b.y > p.y && e.x * w.y - e.y * w.x > 0) ++winding;
                } else if (b.y <= p.y && e.x * w.y - e.y * w.x < 0) {
                    --winding;
                }
            }
        float distance = std::sqrt(best);
        return winding != 0 ? -distance : distance;
    }
    // No point of the letter is nearer than this.
    float BoundDistance(glm::vec2 p) const {
        // Zero anywhere inside the box, so this is a lower bound that is never negative.
        glm::vec2 q = glm::max(glm::max(lo - p, p - hi), glm::vec2(0));
        return glm::length(q);
    }
};

// Collects an outline in font units, y up, curves flattened.
struct OutlineSink {
    std::vector<std::vector<glm::vec2>> contours;
    glm::vec2 pen{0};
    // Straight pieces per curve; more follow the curve closer but make each Distance call slower.
    static constexpr int kSteps = 10;

    static glm::vec2 V(const FT_Vector* v) { return {float(v->x), float(v->y)}; }
    static OutlineSink& Of(void* user) { return *static_cast<OutlineSink*>(user); }

    // Opens a new contour, which the other callbacks append to, so it has to come first in each
    // one. Returning 0 tells FreeType to carry on.
    static int MoveTo(const FT_Vector* to, void* user) {
        OutlineSink& s = Of(user);
        s.contours.emplace_back();
        s.pen = V(to);
        s.contours.back().push_back(s.pen);
        return 0;
    }
    static int LineTo(const FT_Vector* to, void* user) {
        OutlineSink& s = Of(user);
        s.pen = V(to);
        s.contours.back().push_back(s.pen);
        return 0;
    }
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        OutlineSink& s = Of(user);
        glm::vec2 a = s.pen, c = V(control), b = V(to);
        // Starts at 1 because the pen's point is already in the contour. From (0,0) to (100,0)
        // with control (50,100), step 5 has t = 0.5 and adds (50,50).
        for (int i = 1; i <= kSteps; ++i) {
            float t = float(i) / kSteps, u = 1 - t;
            s.contours.back().push_back(a * (u * u) + c * (2 * u * t) + b * (t * t));
        }
        s.pen = b;
        return 0;
    }
    static int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        OutlineSink& s = Of(user);
        glm::vec2 a = s.pen, p = V(c1), q = V(c2), b = V(to);
        for (int i = 1; i <= kSteps; ++i) {
            // The four weights sum to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
            float t = float(i) / kSteps, u = 1 - t;
            s.contours.back().push_back(a * (u * u * u) + p * (3 * u * u * t) + q * (3 * u * t * t) + b * (t * t * t));
        }
        s.pen = b;
        return 0;
    }
};

// Owns the library and the face for the length of one TextShape call, and releases them also when
// a letter throws.
struct FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    explicit FreeType(const std::string& file) {
        if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType did not start");
        if (FT_New_Face(library, file.c_str(), 0, &face)) {
            // The destructor doesn't run when the constructor throws, so the library is released
            // by hand.
            FT_Done_FreeType(library);
            throw std::runtime_error("cannot read the font " + file);
        }
    }
    ~FreeType() {
        // The face belongs to the library, so it goes first.
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }
    // A copy would release the same handles twice.
    FreeType(const FreeType&) = delete;
};

}  // namespace

Sdf TextShape(const TextLine& line, int width, int height) {
    FreeType ft(line.fontFile);
    // With 1000 units to the em and emPixels 100 this is 0.1, so an advance of 600 units moves the
    // pen 60 pixels.
    const float unitsToPixels = line.emPixels / float(ft.face->units_per_EM);

    // Lay the letters out along a baseline at y = 0 (pixels, y down), pen from x = 0.
    std::vector<Letter> letters;
    float penX = 0;
    for (size_t index = 0; index < line.text.size(); ++index) {
        char ch = line.text[index];
        // Going through unsigned char keeps a byte above 127 from turning negative and then into a
        // huge code. Index 0 means the font has no such glyph.
        FT_UInt glyph = FT_Get_Char_Index(ft.face, FT_ULong(static_cast<unsigned char>(ch)));
        if (!glyph) throw std::runtime_error(std::string("the font ") + line.fontFile + " has no letter '" + ch + "'");
        // FT_LOAD_NO_SCALE leaves outline and metrics in font units, so no character size has to
        // be set on the face.
        if (FT_Load_Glyph(ft.face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
            ft.face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            throw std::runtime_error(std::string("cannot load the outline of '") + ch + "'");
        OutlineSink sink;
        FT_Outline_Funcs funcs{};
        funcs.move_to = &OutlineSink::MoveTo;
        funcs.line_to = &OutlineSink::LineTo;
        funcs.conic_to = &OutlineSink::ConicTo;
        funcs.cubic_to = &OutlineSink::CubicTo;
        FT_Outline_Decompose(&ft.face->glyph->outline, &funcs, &sink);

        Letter letter;
        for (auto& contour : sink.contours) {
            // Fewer than three points enclose no area.
            if (contour.size() < 3) continue;
            std::vector<glm::vec2> points;
            // Negating y turns the outline to y down. It reverses the direction of all contours
            // alike, so the non-zero test in Distance is unaffected.
            for (glm::vec2 v : contour) points.push_back({penX + v.x * unitsToPixels, -v.y * unitsToPixels});
            letter.contours.push_back(std::move(points));
        }
        // Comes before the skip below so that spaces still move the pen. It uses the font's own
        // advance, so a letter's pose never pushes its neighbours.
        penX += float(ft.face->glyph->metrics.horiAdvance) * unitsToPixels + line.trackingPixels;
        if (letter.contours.empty()) continue;  // a space

        // The letter's own pose, about the middle of its ink.
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (auto& c : letter.contours)
            for (glm::vec2 v : c) lo = glm::min(lo, v), hi = glm::max(hi, v);
        // The index counts characters of the text, spaces included: in "A B" the pose of B is
        // poses[2].
        LetterPose pose = index < line.poses.size() ? line.poses[index] : LetterPose{};
        glm::vec2 mid = (lo + hi) * 0.5f;
        float a = glm::radians(pose.angleDegrees), cs = std::cos(a), sn = std::sin(a);
        for (auto& c : letter.contours)
            for (glm::vec2& v : c) {
                // Scales and turns about the ink's middle, then shifts, so the shift is in plain
                // picture pixels. At 90 degrees (10, 0) becomes (0, 10), which is downward and so
                // clockwise.
                glm::vec2 r = (v - mid) * pose.scale;
                v = mid + glm::vec2(r.x * cs - r.y * sn, r.x * sn + r.y * cs) + pose.shift;
            }
        letters.push_back(std::move(letter));
    }
    // Empty text or text of spaces alone has no ink to centre.
    if (letters.empty()) throw std::runtime_error("no letters to draw in '" + line.text + "'");

    // Centre the ink on the requested point.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (auto& l : letters)
        for (auto& c : l.contours)
            for (glm::vec2 v : c) lo = glm::min(lo, v), hi = glm::max(hi, v);
    glm::vec2 move = line.centre - (lo + hi) * 0.5f;
    for (auto& l : letters) {
        // Bounds are taken after the move because BoundDistance compares them with picture
        // positions; stale ones would skip the wrong letters.
        l.lo = glm::vec2(std::numeric_limits<float>::max());
        l.hi = glm::vec2(-std::numeric_limits<float>::max());
        for (auto& c : l.contours)
            for (glm::vec2& v : c) {
                v += move;
                l.lo = glm::min(l.lo, v);
                l.hi = glm::max(l.hi, v);
            }
    }

    // The union of the letters: the nearest letter's distance, skipping letters whose bounds
    // are already farther than the best found.
    auto field = Bake(
        [&letters](glm::vec2 p) {
            // Starts at the largest float so the first letter is measured. Once p is inside a
            // letter best is negative, and since no bound is below zero the remaining letters are
            // skipped.
            float best = std::numeric_limits<float>::max();
            for (const Letter& l : letters)
                if (l.BoundDistance(p) < best) best = std::min(best, l.Distance(p));
            return best;
        },
        width, height);
    // Captures the shared pointer by value, so copies of the shape use one grid and keep it alive
    // after the letters are gone.
    return [field](glm::vec2 p) { return (*field)(p); };
}

}  // namespace ui_art
