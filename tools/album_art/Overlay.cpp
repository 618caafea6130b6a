/*
 * Paints cartoon marks over a canvas by describing each shape as a distance in pixels, negative
 * inside, and handing that function to the canvas to fill. Small helpers turn, blend and measure
 * shapes or cut polylines by arc length, and the overlays combine them. Most overlays paint from
 * back to front: a shadow or dark outline grown from the shape, then the shape itself. Pasted
 * pictures are instead sampled from files under a shared asset folder, which has to be set before
 * the first paste. The frame edits the canvas's alpha directly, so it belongs after all other
 * painting.
 */
#include "Overlay.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <stb_image.h>

#include "Palette.h"

namespace album_art {

using namespace ui_art;
using namespace ui_art::palette;

namespace {

// A function-local static exists from its first use, whatever the order in which other statics
// start. Until it is set, paths resolve against the working directory.
std::string& AssetFolder() {
    static std::string folder = ".";
    return folder;
}

float Length(const std::vector<glm::vec2>& line) {
    float total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += glm::length(line[i] - line[i - 1]);
    return total;
}

// The part of `line` from arc length s0 to s1.
std::vector<glm::vec2> Piece(const std::vector<glm::vec2>& line, float s0, float s1) {
    // Walks the line with s as the arc length reached so far and clips each segment to the wanted
    // range. For points at x = 0, 10 and 30 with s0 = 5 and s1 = 15, the first segment gives 5 and
    // 10 and the second adds 15. A range with s1 below s0 or wholly off the line gives an empty
    // result.
    std::vector<glm::vec2> out;
    float s = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 a = line[i - 1], b = line[i];
        const float l = glm::length(b - a);
        // Repeated points have no length to divide by below.
        if (l <= 0) continue;
        const float from = std::max(s0, s), to = std::min(s1, s + l);
        if (from <= to) {
            const glm::vec2 pa = a + (b - a) * ((from - s) / l), pb = a + (b - a) * ((to - s) / l);
            // Later segments start where the previous one ended, so their start point is already
            // in the list.
            if (out.empty()) out.push_back(pa);
            out.push_back(pb);
        }
        s += l;
        if (s > s1) break;
    }
    return out;
}

struct LoadedImage {
    int w = 0, h = 0;
    std::vector<glm::vec4> px;  // straight alpha, top row first
    glm::vec4 At(float x, float y) const {
        // Bilinear, transparent outside.
        x -= 0.5f;
        y -= 0.5f;
        // Pixel centres sit at half coordinates, hence the shift above. Rounding has to go down,
        // not toward zero: -0.3 gives cell -1 with weight 0.7, where a plain cast would give cell
        // 0 and a negative weight.
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const float fx = x - float(x0), fy = y - float(y0);
        auto get = [&](int xx, int yy) {
            if (xx < 0 || yy < 0 || xx >= w || yy >= h) return glm::vec4(0);
            glm::vec4 c = px[size_t(yy) * size_t(w) + size_t(xx)];
            // Colour is weighted by alpha before blending, so the hidden colour of clear pixels
            // cannot bleed into edges. Halfway between an opaque white pixel and a clear one the
            // sum is 0.5 throughout, and the division below restores white at alpha 0.5.
            return glm::vec4(glm::vec3(c) * c.w, c.w);
        };
        glm::vec4 c = get(x0, y0) * (1 - fx) * (1 - fy) + get(x0 + 1, y0) * fx * (1 - fy) +
                      get(x0, y0 + 1) * (1 - fx) * fy + get(x0 + 1, y0 + 1) * fx * fy;
        return c.w > 0 ? glm::vec4(glm::vec3(c) / c.w, c.w) : glm::vec4(0);
    }
};

LoadedImage Load(const std::string& file) {
    const std::string path = AssetFolder() + "/" + file;
    int w = 0, h = 0, n = 0;
    // Four channels are forced whatever the file holds, which the stride of 4 below relies on. The
    // deleter also frees the pixels if the resize throws.
    std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load(path.c_str(), &w, &h, &n, 4), stbi_image_free);
    if (!data) throw std::runtime_error("cannot read " + path + " (build the interface's art first)");
    LoadedImage image;
    image.w = w;
    image.h = h;
    image.px.resize(size_t(w) * size_t(h));
    for (size_t i = 0; i < image.px.size(); ++i) {
        const unsigned char* p = data.get() + i * 4;
        image.px[i] = glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
    return image;
}

}  // namespace

void SetAssetFolder(const std::string& folder) { AssetFolder() = folder; }

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// With y down, up (0, -1) turned by 90 becomes (1, 0), which is right. A negative angle undoes a
// turn, which is how shapes bring a point into their own frame.
glm::vec2 Turn(glm::vec2 v, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Both radii must be non-zero. The estimate is zero on the edge and exact for a circle: radius 10
// at 5 from the centre gives 0.5 * -0.5 / 0.05 = -5. At the very centre k1 is zero, so the smaller
// radius stands in.
float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 r, float degrees) {
    const glm::vec2 q = Turn(p - c, -degrees);
    const float k0 = glm::length(q / r), k1 = glm::length(q / (r * r));
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(r.x, r.y);
}

// k must be above zero. Where the distances differ by k or more this is the plain minimum; where
// they are equal it dips k / 4 lower, which fills the crease. With a = b = 0 and k = 8 the result
// is -2.
float SmoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1 - h);
}

// Returns steps + 1 points, both ends included; steps must be at least 1, as it divides t.
std::vector<glm::vec2> Curve(glm::vec2 a, glm::vec2 control, glm::vec2 b, int steps) {
    std::vector<glm::vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        points.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * control + t * t * b);
    }
    return points;
}

// An empty line stays at 1e9, far outside, so nothing is painted, and a single point becomes a
// dot.
float Stroke(glm::vec2 p, const std::vector<glm::vec2>& line, float r) {
    float d = 1e9f;
    for (size_t i = 1; i < line.size(); ++i) d = std::min(d, Segment(p, line[i - 1], line[i], r));
    if (line.size() == 1) d = Circle(p, line[0], r);
    return d;
}

// The line needs at least two distinct points, because the head's direction comes from a piece cut
// off its end.
void Arrow(Canvas& c, const std::vector<glm::vec2>& line, float width, glm::vec4 fill, bool both) {
    const float total = Length(line);
    const float head = width * 1.7f, half = width * 0.5f;
    auto headAt = [&](glm::vec2 tip, glm::vec2 from) {
        const glm::vec2 dir = glm::normalize(tip - from), side(-dir.y, dir.x);
        const glm::vec2 base = tip - dir * head;
        return std::vector<glm::vec2>{tip, base + side * width * 1.15f, base - side * width * 1.15f};
    };
    // The shaft stops short of the tip so that its round cap hides inside the head. At width 20
    // the head is 34 long and the shaft ends 27.2 from the tip, 6.8 past the head's base. On a
    // line too short for this the shaft is empty and just the heads show.
    const std::vector<glm::vec2> shaft = Piece(line, both ? head * 0.8f : 0, total - head * 0.8f);
    // Aiming from the point one head length back, not from the last segment, keeps the head in
    // line with a curved shaft.
    const std::vector<glm::vec2> tipHead = headAt(line.back(), Piece(line, total - head, total).front());
    std::vector<glm::vec2> tailHead;
    if (both) tailHead = headAt(line.front(), Piece(line, 0, head).back());
    auto shape = [&](glm::vec2 p) {
        float d = Stroke(p, shaft, half);
        // Subtracting from a distance grows the shape and rounds its corners.
        d = std::min(d, Polygon(p, tipHead) - width * 0.12f);
        if (both) d = std::min(d, Polygon(p, tailHead) - width * 0.12f);
        return d;
    };
    const float outline = std::max(2.5f, width * 0.16f);
    // Subtracting the offset from p moves the shape down the picture, so the shadow falls below
    // the arrow.
    c.Fill([&](glm::vec2 p) { return shape(p - glm::vec2(0, outline * 1.4f)) - outline; }, Hex(Cocoa, 0.28f), outline * 3);
    c.Fill([&](glm::vec2 p) { return shape(p) - outline; }, Hex(Cocoa));
    c.Fill(shape, fill);
    // A gloss along the upper edge.
    c.FillClipped([&](glm::vec2 p) { return shape(p + glm::vec2(0, width * 0.22f)); }, shape, Hex(White, 0.0f));
    c.FillClipped([&](glm::vec2 p) { return Stroke(p, Piece(shaft, 0, Length(shaft)), half * 0.3f); },
                  [&](glm::vec2 p) { return shape(p + glm::vec2(0, width * 0.18f)); }, Hex(White, 0.35f), 3);
}

void Dashes(Canvas& c, const std::vector<glm::vec2>& line, float width, float dash, float gap, glm::vec4 colour) {
    const float total = Length(line);
    std::vector<std::vector<glm::vec2>> pieces;
    // The step dash + gap must be above zero or the loop never ends. With dash 16, gap 11 and a
    // total of 90, dashes start at 0, 27, 54 and 81, the last cut to 9.
    for (float s = 0; s < total; s += dash + gap) pieces.push_back(Piece(line, s, std::min(total, s + dash)));
    auto shape = [&](glm::vec2 p) {
        float d = 1e9f;
        for (const auto& piece : pieces) d = std::min(d, Stroke(p, piece, width * 0.5f));
        return d;
    };
    c.Fill([&](glm::vec2 p) { return shape(p) - 2.5f; }, Hex(Cocoa, 0.55f), 2);
    c.Fill(shape, colour);
}

void MotionLines(Canvas& c, glm::vec2 at, glm::vec2 direction, float spread, float behind, int count, glm::vec4 colour,
                 float width) {
    const float length = glm::length(direction);
    // A zero direction cannot be normalised.
    if (length <= 0 || count <= 0) return;
    const glm::vec2 dir = direction / length, side(-dir.y, dir.x);
    std::vector<std::pair<glm::vec2, glm::vec2>> lines;
    for (int i = 0; i < count; ++i) {
        // Runs from -0.5 to 0.5 across the fan; a lone line sits in the middle, which also avoids
        // dividing by zero.
        const float u = count == 1 ? 0 : float(i) / float(count - 1) - 0.5f;
        // The middle lines are the longest.
        const float l = length * (1 - 0.45f * std::abs(u) * 2);
        // Outer lines also start further back, so the fan bows around the moving thing. For length
        // 60 the outermost begin 4.5 behind the middle one and are 33 long.
        const glm::vec2 start = at - dir * (behind + 0.15f * length * std::abs(u)) + side * (u * spread);
        lines.emplace_back(start, start - dir * l);
    }
    auto shape = [&](glm::vec2 p) {
        float d = 1e9f;
        for (const auto& [a, b] : lines) d = std::min(d, Segment(p, a, b, width * 0.5f));
        return d;
    };
    c.Fill([&](glm::vec2 p) { return shape(p) - 2; }, Hex(Cocoa, 0.35f), 3);
    c.Fill(shape, colour);
}

void Twinkle(Canvas& c, glm::vec2 at, float r, glm::vec4 colour) {
    auto star = [&](glm::vec2 p) { return Polygon(p, StarPoints(at, r, r * 0.32f, 4)) - r * 0.06f; };
    c.Fill([&](glm::vec2 p) { return Circle(p, at, r * 0.7f); }, Hex(White, 0.35f), r * 0.8f);
    c.Fill(star, colour);
}

void Hand(Canvas& c, glm::vec2 tip, float degrees, float size) {
    // In the hand's own frame: the finger points up (toward -y) from the tip at the origin.
    auto local = [&](glm::vec2 p) { return Turn(p - tip, -degrees) / size; };
    // The segment starts 0.09 down with radius 0.088, so the rounded fingertip lands almost
    // exactly on the origin.
    auto finger = [&](glm::vec2 q) { return Segment(q, {0, 0.09f}, {0, 0.46f}, 0.088f); };
    auto palm = [&](glm::vec2 q) {
        float d = RoundBox(q, {0.07f, 0.66f}, {0.2f, 0.18f}, 0.12f);
        // The curled fingers' knuckles along the palm's top right.
        d = SmoothUnion(d, Circle(q, {0.14f, 0.5f}, 0.085f), 0.03f);
        d = SmoothUnion(d, Circle(q, {0.25f, 0.53f}, 0.08f), 0.03f);
        return d;
    };
    auto thumb = [&](glm::vec2 q) { return Segment(q, {-0.13f, 0.66f}, {-0.24f, 0.49f}, 0.075f); };
    auto cuff = [&](glm::vec2 q) { return RoundBox(q, {0.07f, 0.93f}, {0.22f, 0.09f}, 0.05f); };
    // The thumb blends over a smaller distance than the palm, which leaves a sharper crease beside
    // it.
    auto hand = [&](glm::vec2 q) { return SmoothUnion(SmoothUnion(finger(q), palm(q), 0.05f), thumb(q), 0.02f); };
    auto all = [&](glm::vec2 p) {
        glm::vec2 q = local(p);
        // Distances measured in the hand's frame are multiplied by size to become pixels again;
        // otherwise the pixel outline below would scale with the hand.
        return std::min(hand(q), cuff(q)) * size;
    };
    const float outline = std::max(2.5f, size * 0.035f);
    c.Fill([&](glm::vec2 p) { return all(p - glm::vec2(outline, outline * 2)) - outline; }, Hex(Cocoa, 0.3f), outline * 3);
    c.Fill([&](glm::vec2 p) { return all(p) - outline; }, Hex(Cocoa));
    c.Fill([&](glm::vec2 p) { return cuff(local(p)) * size; }, Hex(Tomato));
    c.Fill([&](glm::vec2 p) { return hand(local(p)) * size; }, Hex(Cream));
    // Shade on the lower right, the nail, and the creases between the curled fingers.
    c.FillClipped([&](glm::vec2 p) { return hand(local(p) - glm::vec2(-0.05f, -0.04f)) * size; },
                  [&](glm::vec2 p) { return -hand(local(p) - glm::vec2(-0.05f, -0.04f)) * size; }, Hex(0xF0D2A8), 1);
    c.FillClipped([&](glm::vec2 p) { return -hand(local(p) + glm::vec2(-0.04f, -0.03f)) * size; },
                  [&](glm::vec2 p) { return hand(local(p)) * size; }, Hex(CreamDeep), 2);
    c.Fill([&](glm::vec2 p) { return Ellipse(local(p), {0, 0.15f}, {0.045f, 0.05f}) * size; }, Hex(White, 0.9f));
    c.Fill([&](glm::vec2 p) { return Segment(local(p), {0.09f, 0.55f}, {0.1f, 0.6f}, 0.008f) * size; }, Hex(Cocoa, 0.6f));
    c.Fill([&](glm::vec2 p) { return Segment(local(p), {0.2f, 0.58f}, {0.21f, 0.63f}, 0.008f) * size; }, Hex(Cocoa, 0.6f));
}

void TapRing(Canvas& c, glm::vec2 at, float r, glm::vec4 colour) {
    auto shape = [&](glm::vec2 p) {
        float d = 1e9f;
        for (int k = 0; k < 5; ++k) {
            // Strokes point at -70, -35, 0, 35 and 70 degrees from straight up, a fan that leaves
            // the lower side open.
            const glm::vec2 dir = Turn({0, -1}, -70.0f + 35.0f * float(k));
            d = std::min(d, Segment(p, at + dir * r, at + dir * r * 1.55f, r * 0.11f));
        }
        return d;
    };
    c.Fill([&](glm::vec2 p) { return shape(p) - 2.5f; }, Hex(Cocoa));
    c.Fill(shape, colour);
}

void Paste(Canvas& c, const std::string& assetFile, glm::vec2 at, float width, float degrees, float alpha) {
    // The file is read and decoded anew on every call, and a failure throws before anything is
    // painted.
    const LoadedImage image = Load(assetFile);
    const float scale = width / float(image.w);
    const glm::vec2 half = glm::vec2(image.w, image.h) * scale * 0.5f;
    c.FillWith(
        [&](glm::vec2 p) {
            const glm::vec2 q = glm::abs(Turn(p - at, -degrees)) - half;
            return std::max(q.x, q.y);
        },
        [&](glm::vec2 p) {
            // Maps a canvas point back into the image: undo the turn, undo the scale, then measure
            // from the top left corner. A 200 by 100 image drawn 50 wide has scale 0.25, and the
            // point at its centre reads image position (100, 50).
            const glm::vec2 q = Turn(p - at, -degrees) / scale + glm::vec2(image.w, image.h) * 0.5f;
            glm::vec4 s = image.At(q.x, q.y);
            s.w *= alpha;
            return s;
        });
}

void Badge(Canvas& c, glm::vec2 at, float r, bool good) {
    c.Fill([&](glm::vec2 p) { return Circle(p, at + glm::vec2(0, r * 0.12f), r + 3); }, Hex(Cocoa, 0.3f), r * 0.3f);
    c.Fill([&](glm::vec2 p) { return Circle(p, at, r + 3.5f); }, Hex(Cocoa));
    c.Fill([&](glm::vec2 p) { return Circle(p, at, r); }, Hex(good ? Leaf : Tomato));
    c.FillClipped([&](glm::vec2 p) { return Circle(p, at - glm::vec2(r * 0.25f), r * 0.6f); },
                  [&](glm::vec2 p) { return Circle(p, at, r); }, Hex(White, 0.25f), r * 0.4f);
    auto mark = [&](glm::vec2 p) {
        // The mark is laid out in units of the radius and scaled back to pixels on return. For r =
        // 30 the check's corner lies 3 left of and 10.2 below the centre.
        const glm::vec2 q = (p - at) / r;
        if (good) return std::min(Segment(q, {-0.42f, 0.02f}, {-0.1f, 0.34f}, 0.13f), Segment(q, {-0.1f, 0.34f}, {0.45f, -0.3f}, 0.13f)) * r;
        return std::min(Segment(q, {-0.36f, -0.36f}, {0.36f, 0.36f}, 0.13f), Segment(q, {-0.36f, 0.36f}, {0.36f, -0.36f}, 0.13f)) * r;
    };
    c.Fill(mark, Hex(White));
}

void Frame(Canvas& c, float radius) {
    const glm::vec2 half(c.width() * 0.5f, c.height() * 0.5f);
    auto box = [&](glm::vec2 p) { return RoundBox(p, half, half, radius); };
    // A soft warm shade toward the edges draws the eye to the middle.
    c.FillWith([&](glm::vec2) { return -1.0f; },
               [&](glm::vec2 p) {
                   const float inside = -box(p);
                   // Strongest at the edge and gone 70 pixels in; at 35 pixels the alpha is 0.11.
                   return Hex(Cocoa, 0.22f * std::clamp(1 - inside / 70.0f, 0.0f, 1.0f));
               });
    c.Fill([&](glm::vec2 p) { return Ring(box(p) + 3, 2.5f); }, Hex(Cocoa, 0.55f));
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float d = box({float(x) + 0.5f, float(y) + 0.5f});
            // Multiplies the existing alpha by the pixel's coverage: half at d = 0, none from 0.5
            // outward. Along the straight sides the outermost pixel centres are at -0.5 and stay
            // untouched, so just the corners are cut. Painting after this could fill them again.
            if (d > -0.5f) {
                glm::vec4 px = c.Get(x, y);
                px.w *= std::clamp(0.5f - d, 0.0f, 1.0f);
                c.Set(x, y, px);
            }
        }
}

}  // namespace album_art
