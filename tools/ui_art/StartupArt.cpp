#include "StartupArt.h"

#include <algorithm>
#include <cmath>

#include "Lettering.h"
#include "Palette.h"

namespace ui_art {

namespace {

using namespace palette;

// The lettering face (Debian's fonts-mplus). Its extra-bold weight keeps the counters of "o",
// "a" and "p" open once the letters are grown and outlined; the black weight closes them.
const char* const kLetteringFont = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf";

// Colours of the start-up pictures beyond the interface palette.
constexpr unsigned SkyTop = 0xBFE4EF;
constexpr unsigned SkyLow = 0xFFF1D6;
constexpr unsigned HillFar = 0xA9D991;
constexpr unsigned LarkBody = 0xBE8656;
constexpr unsigned LarkWing = 0x8F5E3C;
constexpr unsigned LarkBelly = 0xFFF0D8;
constexpr unsigned Yolk = 0xFFB42E;
constexpr unsigned Iron = 0x4B4A53;
constexpr unsigned IronDeep = 0x2E2D34;
constexpr unsigned Wood = 0xC98A5B;

constexpr float kPi = 3.14159265f;

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Turns v clockwise on the picture (y grows downward) by `degrees`.
glm::vec2 Turn(glm::vec2 v, float degrees) {
    float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An ellipse turned by `degrees` (a close approximation of the true distance near its edge).
float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 r, float degrees = 0) {
    glm::vec2 q = Turn(p - c, -degrees);
    float k0 = glm::length(q / r), k1 = glm::length(q / (r * r));
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(r.x, r.y);
}

float SmoothUnion(float a, float b, float k) {
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1 - h);
}

// Above a curve y = f(x) is outside, below it inside (the distance taken across the slope).
template <class F>
float Below(glm::vec2 p, F f) {
    const float e = 0.5f;
    float slope = (f(p.x + e) - f(p.x - e)) / (2 * e);
    return (f(p.x) - p.y) / std::sqrt(1 + slope * slope);
}

// A small four-pointed twinkle.
float Twinkle(glm::vec2 p, glm::vec2 c, float r) {
    return Polygon(p, StarPoints(c, r, r * 0.34f, 4)) - 0.08f * r;
}

// --- the lark: a plump little bird flying to the right, crest up, one wing raised ---
// Shapes in its own frame (body length about 1), scaled by `size` and tilted by `tilt`.
struct Lark {
    glm::vec2 at;
    float size;
    float tilt;  // degrees, clockwise

    glm::vec2 Local(glm::vec2 p) const { return Turn(p - at, -tilt) / size; }
    float Scaled(float d) const { return d * size; }

    float Body(glm::vec2 p) const {
        glm::vec2 q = Local(p);
        return Scaled(SmoothUnion(Ellipse(q, {0, 0}, {0.42f, 0.25f}, -12), Circle(q, {0.34f, -0.17f}, 0.2f), 0.08f));
    }
    float Belly(glm::vec2 p) const {
        glm::vec2 q = Local(p);
        return Scaled(Ellipse(q, {0.08f, 0.1f}, {0.34f, 0.15f}, -14));
    }
    float Crest(glm::vec2 p) const {
        glm::vec2 q = Local(p);
        return Scaled(Polygon(q, {{0.24f, -0.3f}, {0.1f, -0.52f}, {0.4f, -0.34f}}) - 0.03f);
    }
    float Beak(glm::vec2 p) const {
        glm::vec2 q = Local(p);
        return Scaled(Polygon(q, {{0.5f, -0.24f}, {0.7f, -0.15f}, {0.5f, -0.1f}}) - 0.015f);
    }
    float Tail(glm::vec2 p) const {
        glm::vec2 q = Local(p);
        return Scaled(Polygon(q, {{-0.28f, -0.02f}, {-0.72f, -0.2f}, {-0.6f, 0.0f}, {-0.74f, 0.16f}, {-0.28f, 0.12f}}) -
                      0.03f);
    }
    float Wing(glm::vec2 p) const {
        glm::vec2 q = Local(p);
        // A rounded blade raised up and back from the shoulder.
        float blade = SmoothUnion(Ellipse(q, {-0.1f, -0.36f}, {0.12f, 0.27f}, -38),
                                  Ellipse(q, {0.0f, -0.16f}, {0.15f, 0.1f}, -20), 0.06f);
        // Two notches along the trailing edge read as feathers.
        blade = Subtract(blade, Circle(q, {-0.33f, -0.45f}, 0.07f));
        blade = Subtract(blade, Circle(q, {-0.26f, -0.27f}, 0.06f));
        return Scaled(blade);
    }
    float Eye(glm::vec2 p) const { return Scaled(Circle(Local(p), {0.4f, -0.21f}, 0.045f)); }
    float Glint(glm::vec2 p) const { return Scaled(Circle(Local(p), {0.413f, -0.225f}, 0.016f)); }
    float Cheek(glm::vec2 p) const { return Scaled(Circle(Local(p), {0.37f, -0.08f}, 0.05f)); }

    float Silhouette(glm::vec2 p) const {
        return Union(Union(Union(Body(p), Crest(p)), Union(Beak(p), Tail(p))), Wing(p));
    }
};

// The lark in colour, outlined in cocoa.
void PaintLark(Canvas& c, const Lark& lark) {
    const float outline = lark.size * 0.035f;
    auto silhouette = Bake([&](glm::vec2 p) { return lark.Silhouette(p); }, c.width(), c.height());
    c.Fill([&](glm::vec2 p) { return (*silhouette)(p - glm::vec2(0, outline * 1.5f)) - outline; }, Hex(Cocoa, 0.18f),
           outline * 2);
    c.Fill([&](glm::vec2 p) { return (*silhouette)(p) - outline; }, Hex(Cocoa));
    c.Fill([&](glm::vec2 p) { return lark.Tail(p); }, Hex(LarkWing));
    c.Fill([&](glm::vec2 p) { return lark.Crest(p); }, Hex(LarkBody));
    c.Fill([&](glm::vec2 p) { return lark.Beak(p); }, Hex(ButterDark));
    c.Fill([&](glm::vec2 p) { return lark.Body(p); }, Hex(LarkBody));
    c.FillClipped([&](glm::vec2 p) { return lark.Belly(p); }, [&](glm::vec2 p) { return lark.Body(p); },
                  Hex(LarkBelly));
    c.Fill([&](glm::vec2 p) { return lark.Cheek(p); }, Hex(Tomato, 0.45f), lark.size * 0.03f);
    c.Fill([&](glm::vec2 p) { return lark.Eye(p); }, Hex(Cocoa));
    c.Fill([&](glm::vec2 p) { return lark.Glint(p); }, Hex(White));
    // The wing in front of the body, with its own outline.
    c.Fill([&](glm::vec2 p) { return lark.Wing(p) - outline; }, Hex(Cocoa));
    c.Fill([&](glm::vec2 p) { return lark.Wing(p); }, Hex(LarkWing));
    c.FillClipped([&](glm::vec2 p) { return lark.Wing(p - Turn({0, lark.size * 0.05f}, lark.tilt)); },
                  [&](glm::vec2 p) { return lark.Wing(p); }, Hex(White, 0.18f));
}

// --- the maker's splash: a round window on a lark flying over a green hollow at sunrise, and
// the name below ---

Canvas MakerSplash() {
    const int w = 640, h = 760;
    Canvas c(w, h);
    const glm::vec2 mid{320, 300};
    const float r = 250;
    auto disc = [&](glm::vec2 p) { return Circle(p, mid, r); };

    // The frame: a soft shadow, a cocoa rim.
    c.Fill([&](glm::vec2 p) { return Circle(p, mid + glm::vec2(0, 10), r + 12); }, Hex(Cocoa, 0.2f), 16);
    c.Fill([&](glm::vec2 p) { return Circle(p, mid, r + 10); }, Hex(Cocoa));

    // Sky, from pale blue above to warm cream at the horizon.
    c.FillWith(disc, [&](glm::vec2 p) { return Mix(Hex(SkyTop), Hex(SkyLow), (p.y - (mid.y - r)) / (1.25f * r)); });
    // The sun, rising in the hollow, with its glow.
    const glm::vec2 sun = mid + glm::vec2(0, 70);
    c.FillClipped([&](glm::vec2 p) { return Circle(p, sun, 92); }, disc, Hex(White, 0.55f), 60);
    c.FillClipped([&](glm::vec2 p) { return Circle(p, sun, 74); }, disc, Hex(Butter));
    c.FillClipped([&](glm::vec2 p) { return Circle(p, sun + glm::vec2(-22, -22), 30); }, disc, Hex(White, 0.35f), 30);
    // Clouds.
    auto cloud = [](glm::vec2 p, glm::vec2 at, float s) {
        float d = Circle(p, at, 22 * s);
        d = SmoothUnion(d, Circle(p, at + glm::vec2(-26, 10) * s, 16 * s), 6 * s);
        d = SmoothUnion(d, Circle(p, at + glm::vec2(28, 9) * s, 18 * s), 6 * s);
        return Intersect(d, p.y - (at.y + 12 * s));
    };
    c.FillClipped([&](glm::vec2 p) { return cloud(p, mid + glm::vec2(-150, -120), 1.2f); }, disc, Hex(White, 0.92f));
    c.FillClipped([&](glm::vec2 p) { return cloud(p, mid + glm::vec2(160, -40), 0.9f); }, disc, Hex(White, 0.85f));

    // Far hills on both sides leave a dip in the middle, where the sun shows.
    auto farHills = [&](glm::vec2 p) {
        return SmoothUnion(Circle(p, mid + glm::vec2(-230, 300), 250), Circle(p, mid + glm::vec2(240, 310), 255), 30);
    };
    c.FillClipped(farHills, disc, Hex(HillFar));
    // Round trees on the far hills.
    for (glm::vec3 t : {glm::vec3(-150, 70, 1.0f), glm::vec3(-112, 82, 0.8f), glm::vec3(150, 72, 0.9f)}) {
        glm::vec2 at = mid + glm::vec2(t.x, t.y);
        float s = t.z;
        c.FillClipped([&](glm::vec2 p) { return Segment(p, at, at + glm::vec2(0, 30 * s), 4 * s); }, disc, Hex(Cocoa));
        c.FillClipped([&](glm::vec2 p) { return Circle(p, at, 22 * s) - 3; }, disc, Hex(LeafDark));
        c.FillClipped([&](glm::vec2 p) { return Circle(p, at, 22 * s); }, disc, Hex(Leaf));
        c.FillClipped([&](glm::vec2 p) { return Circle(p, at + glm::vec2(-7, -7) * s, 8 * s); }, disc,
                      Hex(White, 0.3f), 6);
    }
    // The hollow: near ground higher at the sides than in the middle.
    auto ground = [&](float x) {
        float u = (x - mid.x) / r;
        return mid.y + 175 - 120 * u * u;
    };
    auto near = [&](glm::vec2 p) { return Below(p, ground); };
    c.FillClipped(near, disc, Hex(Leaf));
    c.FillClipped([&](glm::vec2 p) { return Ring(near(p) + 7, 6); }, disc, Hex(White, 0.25f), 3);
    c.FillClipped([&](glm::vec2 p) { return Below(p, [&](float x) { return ground(x) + 70; }); }, disc,
                  Hex(LeafDark, 0.35f), 30);
    // A path winding down into the hollow, and a few flowers.
    c.FillClipped(
        [&](glm::vec2 p) {
            float t = std::clamp((p.y - (mid.y + 175)) / 90.0f, 0.0f, 1.0f);
            float x = mid.x + 18 * std::sin(t * 4.5f) + 10;
            return Intersect(std::abs(p.x - x) - (6 + 26 * t), Below(p, [&](float x2) { return ground(x2) + 4; }));
        },
        disc, Hex(CreamDeep));
    for (glm::vec2 f : {glm::vec2(-160, 150), glm::vec2(-90, 200), glm::vec2(110, 190), glm::vec2(175, 130),
                        glm::vec2(-40, 235), glm::vec2(60, 240)}) {
        glm::vec2 at = mid + f;
        c.FillClipped([&](glm::vec2 p) { return Circle(p, at, 7); }, disc, Hex(White));
        c.FillClipped([&](glm::vec2 p) { return Circle(p, at, 3); }, disc, Hex(Butter));
    }

    // The lark over the hollow, with two swooshes behind it.
    Lark lark{mid + glm::vec2(20, -85), 200, -10};
    for (float k : {0.0f, 1.0f}) {
        c.FillClipped(
            [&](glm::vec2 p) {
                glm::vec2 a = mid + glm::vec2(-175 + 25 * k, -40 + 40 * k);
                return Segment(p, a, a + glm::vec2(70 - 20 * k, -12), 4);
            },
            disc, Hex(White, 0.9f));
    }
    PaintLark(c, lark);

    // A gloss along the window's upper left.
    c.FillClipped([&](glm::vec2 p) { return Ring(Circle(p, mid, r - 12), 5); },
                  [&](glm::vec2 p) { return Intersect(disc(p), p.x - p.y - (mid.x - mid.y) + 60); },
                  Hex(White, 0.35f), 3);

    // The name.
    TextLine name;
    name.fontFile = kLetteringFont;
    name.text = "Larkhollow";
    name.emPixels = 112;
    name.trackingPixels = -2;
    name.centre = {320, 672};
    Sdf word = TextShape(name, w, h);
    c.Fill([&](glm::vec2 p) { return word(p - glm::vec2(0, 5)) - 2; }, Hex(Cocoa, 0.18f), 6);
    c.Fill([&](glm::vec2 p) { return word(p) - 2; }, Hex(Cocoa));
    return c;
}

// The maker's mark for the loading screen's dark strip: the lark and the name, plain white.
Canvas MakerMarkWhite() {
    const int w = 1024, h = 160;
    Canvas c(w, h);
    TextLine name;
    name.fontFile = kLetteringFont;
    name.text = "Larkhollow";
    name.emPixels = 124;
    name.trackingPixels = -2;
    name.centre = {612, 86};
    Sdf word = TextShape(name, w, h);
    Lark lark{{150, 92}, 160, -10};
    auto silhouette = Bake([&](glm::vec2 p) { return lark.Silhouette(p); }, w, h);
    // The eye is cut out, so the bird keeps its face on a plain mark.
    auto bird = [&](glm::vec2 p) { return Subtract((*silhouette)(p), lark.Eye(p) - 1); };
    c.Fill([&](glm::vec2 p) { return Union(bird(p), word(p) - 1); }, Hex(White));
    return c;
}

// --- the game's logo: a pan tossing a fried egg above the word "Tosspan" ---

Canvas GameLogo() {
    const int w = 800, h = 520;
    Canvas c(w, h);

    // The pan, tilted up to the right as it tosses; its handle reaches down to the left.
    const glm::vec2 pan{345, 188};
    const float tilt = -12;
    auto rim = [&](glm::vec2 p) { return Ellipse(p, pan, {172, 60}, tilt); };
    auto inside = [&](glm::vec2 p) { return Ellipse(p, pan + Turn({4, 6}, tilt), {150, 44}, tilt); };
    const glm::vec2 handleFrom = pan + Turn({-150, 14}, tilt), handleTo = pan + Turn({-300, 58}, tilt + 10);
    auto handle = [&](glm::vec2 p) { return Segment(p, handleFrom, handleTo, 17); };
    auto panShape = [&](glm::vec2 p) { return Union(rim(p), handle(p)); };
    c.Fill([&](glm::vec2 p) { return panShape(p - glm::vec2(0, 10)) - 6; }, Hex(Cocoa, 0.22f), 12);
    c.Fill([&](glm::vec2 p) { return panShape(p) - 6; }, Hex(Cocoa));
    c.FillWith(handle, [&](glm::vec2 p) { return Mix(Hex(0xDDA474), Hex(Wood), (p.y - 200) / 40); });
    c.Fill([&](glm::vec2 p) { return Segment(p, handleFrom + Turn({-30, 5}, tilt), handleTo, 5); },
           Hex(White, 0.25f), 4);
    c.Fill([&](glm::vec2 p) { return Circle(p, handleTo + Turn({26, -6}, tilt + 10), 5); }, Hex(Cocoa));
    c.Fill([&](glm::vec2 p) { return Segment(p, handleFrom + Turn({-4, 0}, tilt), handleFrom + Turn({-40, 8}, tilt), 19); },
           Hex(IronDeep));
    c.FillWith(rim, [&](glm::vec2 p) { return Mix(Hex(0x6A6973), Hex(Iron), (p.y - 130) / 110); });
    c.Fill(inside, Hex(IronDeep));
    // Oil shining in the pan.
    c.FillClipped([&](glm::vec2 p) { return Ellipse(p, pan + Turn({-60, -6}, tilt), {60, 14}, tilt); }, inside,
                  Hex(White, 0.16f), 10);
    c.Fill([&](glm::vec2 p) { return Intersect(Ring(rim(p) + 4, 3), p.y - (pan.y - 20)); }, Hex(White, 0.22f), 2);

    // The toss: dots rising from the pan toward the egg, a spin mark and twinkles.
    for (int i = 0; i < 4; ++i) {
        float t = 0.18f + 0.2f * float(i);
        glm::vec2 a{440, 150}, ctrl{470, 40}, b{545, 70};
        glm::vec2 at = a * (1 - t) * (1 - t) + ctrl * (2 * t * (1 - t)) + b * (t * t);
        float rad = 5 + 2.5f * float(i);
        c.Fill([&](glm::vec2 p) { return Circle(p, at, rad) - 4; }, Hex(Cocoa));
        c.Fill([&](glm::vec2 p) { return Circle(p, at, rad); }, Hex(Butter));
    }

    // The egg in the air, turned as it spins.
    const glm::vec2 egg{628, 112};
    auto white = [&](glm::vec2 p) {
        glm::vec2 q = Turn(p - egg, -24) / glm::vec2(1, 0.78f);
        float a = std::atan2(q.y, q.x);
        float radius = 78 + 7 * std::sin(5 * a + 0.6f) + 4 * std::sin(3 * a + 2.0f);
        return (glm::length(q) - radius) * 0.85f;
    };
    const glm::vec2 yolkAt = egg + glm::vec2(-6, -4);
    auto yolk = [&](glm::vec2 p) { return Circle(p, yolkAt, 30); };
    c.Fill([&](glm::vec2 p) { return white(p - glm::vec2(0, 10)) - 6; }, Hex(Cocoa, 0.22f), 12);
    c.Fill([&](glm::vec2 p) { return white(p) - 6; }, Hex(Cocoa));
    c.Fill(white, Hex(White));
    c.FillClipped([&](glm::vec2 p) { return -white(p + glm::vec2(4, -10)); }, white, Hex(CreamDeep), 6);
    c.Fill([&](glm::vec2 p) { return yolk(p) - 4; }, Hex(ButterDark));
    c.Fill(yolk, Hex(Yolk));
    c.FillClipped([&](glm::vec2 p) { return -Circle(p, yolkAt + glm::vec2(-8, -10), 30); }, yolk,
                  Hex(TomatoDark, 0.18f), 10);
    c.Fill([&](glm::vec2 p) { return Circle(p, yolkAt + glm::vec2(-10, -11), 9); }, Hex(White, 0.85f), 4);
    // Spin marks above the egg.
    for (float k : {0.0f, 1.0f}) {
        c.Fill(
            [&](glm::vec2 p) {
                float ring = Ring(Circle(p, egg, 102 + 16 * k), 6);
                glm::vec2 d = glm::normalize(p - egg);
                float a = std::atan2(d.y, d.x);
                float span = std::abs(a - (-0.55f + 0.08f * k)) - (0.34f - 0.1f * k);
                return Intersect(ring, span * 100);
            },
            Hex(Cocoa, 0.75f));
    }
    for (glm::vec3 t : {glm::vec3(452, 36, 20), glm::vec3(540, 212, 13), glm::vec3(752, 238, 15)}) {
        c.Fill([&](glm::vec2 p) { return Twinkle(p, {t.x, t.y}, t.z) - 4; }, Hex(Cocoa));
        c.Fill([&](glm::vec2 p) { return Twinkle(p, {t.x, t.y}, t.z); }, Hex(Butter));
    }

    // The word, chubby and bouncing, in tomato red with a cream edge.
    TextLine name;
    name.fontFile = kLetteringFont;
    name.text = "Tosspan";
    name.emPixels = 180;
    name.trackingPixels = -4;
    name.centre = {400, 392};
    name.poses = {{-6, {0, -2}, 1.05f}, {4, {0, 8}}, {-4, {0, -4}}, {4, {0, 5}},
                  {-3, {0, 4}}, {4, {0, -3}}, {-5, {0, 4}}};
    Sdf word = TextShape(name, w, h);
    auto letters = [&](glm::vec2 p) { return word(p) - 2; };
    c.Fill([&](glm::vec2 p) { return letters(p - glm::vec2(0, 12)) - 15; }, Hex(Cocoa, 0.25f), 14);
    c.Fill([&](glm::vec2 p) { return letters(p) - 15; }, Hex(Cream));
    c.Fill([&](glm::vec2 p) { return letters(p) - 7; }, Hex(Cocoa));
    c.FillWith(letters, [&](glm::vec2 p) { return Mix(Hex(0xFF7E66), Hex(TomatoDark), (p.y - 310) / 150); });
    // A light edge along the tops of the letters.
    c.Fill([&](glm::vec2 p) { return Intersect(letters(p), -letters(p - glm::vec2(0, 9))); }, Hex(White, 0.45f), 3);
    return c;
}

// --- the loading screen ---

// A warm sunburst on cream, lighter in the middle, with a sprinkle of dots; it is cropped to
// the screen's shape around its centre, so nothing near the edges matters.
Canvas LoadingBackground() {
    const int s = 1024;
    Canvas c(s, s);
    const glm::vec2 mid{512, 512};
    c.Fill([](glm::vec2) { return -1000.0f; }, Hex(Cream));
    c.Fill(
        [&](glm::vec2 p) {
            glm::vec2 d = p - mid;
            float a = std::atan2(d.y, d.x);
            // 18 rays: the distance to a ray's middle, in pixels across it.
            float ray = std::abs(std::fmod(a / (2 * kPi) * 18 + 18.25f, 1.0f) - 0.5f) - 0.25f;
            return ray * glm::length(d) * (2 * kPi / 18);
        },
        Hex(CreamDeep, 0.45f), 2);
    c.Fill([&](glm::vec2 p) { return Circle(p, mid, 150); }, Hex(White, 0.7f), 420);
    // Dots on a staggered 64-pixel grid, in one pass.
    c.Fill(
        [](glm::vec2 p) {
            float row = std::floor(p.y / 64);
            float shift = std::fmod(row, 2.0f) * 32;
            glm::vec2 cell{std::fmod(p.x + 64 - shift, 64.0f), std::fmod(p.y, 64.0f)};
            return Circle(cell, {32, 32}, 4);
        },
        Hex(Tan, 0.22f), 2);
    c.Fill([&](glm::vec2 p) { return 560 - glm::length(p - mid); }, Hex(Tan, 0.35f), 400);
    return c;
}

// The progress bar's parts are stretched over a long thin rectangle, so they shade only from
// top to bottom.
Canvas BarTexture(unsigned top, unsigned middle, unsigned bottom, float alpha) {
    Canvas c(16, 16);
    c.FillWith([](glm::vec2) { return -1000.0f; },
               [&](glm::vec2 p) {
                   float t = p.y / 16;
                   return t < 0.5f ? Mix(Hex(top, alpha), Hex(middle, alpha), t * 2)
                                   : Mix(Hex(middle, alpha), Hex(bottom, alpha), t * 2 - 1);
               });
    return c;
}

// One dot of the busy animation: a round red sweet with a shine.
Canvas BusyCircle() {
    Canvas c(64, 64);
    const glm::vec2 mid{32, 32};
    c.Fill([&](glm::vec2 p) { return Circle(p, mid, 30); }, Hex(TomatoDark));
    c.FillWith([&](glm::vec2 p) { return Circle(p, mid, 26); },
               [&](glm::vec2 p) { return Mix(Hex(0xFF8C75), Hex(Tomato), (p.y - 8) / 40); });
    c.Fill([&](glm::vec2 p) { return Circle(p, {24, 22}, 8); }, Hex(White, 0.7f), 6);
    return c;
}

}  // namespace

std::vector<Art> StartupArt() {
    return {
        {"ui/larkhollow_splash.png", [] { return MakerSplash(); }},
        {"ui/gls_larkhollow.png", [] { return MakerMarkWhite(); }},
        {"ui/gls_logo.png", [] { return GameLogo(); }},
        {"ui/gls_background.png", [] { return LoadingBackground(); }},
        {"ui/gls_back_bar.png", [] { return BarTexture(Cocoa, Cocoa, Cocoa, 0.28f); }},
        {"ui/gls_front_bar.png", [] { return BarTexture(0xFF9A86, Tomato, TomatoDark, 1); }},
        {"ui/gls_circle.png", [] { return BusyCircle(); }},
    };
}

}  // namespace ui_art
