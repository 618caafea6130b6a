#include "PanelArt.h"

#include <cmath>

#include "Palette.h"

namespace ui_art {

namespace {

using namespace palette;

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * t;
}

// A result bar's fill: a glossy rounded band on a darker rim, 64 x 32 (sliced 16, 15, 16, 15,
// the slider's proportions, so it sits exactly in the slider's track).
Canvas BarFill(unsigned fill, unsigned rim) {
    Canvas c(64, 32);
    const glm::vec2 mid{32, 16};
    auto inner = [&](glm::vec2 p) { return RoundBox(p, mid, {27, 9}, 9); };
    c.Fill([&](glm::vec2 p) { return RoundBox(p, mid, {30, 12}, 12); }, Hex(rim));
    glm::vec4 base = Hex(fill), light = Mix(base, Hex(White), 0.3f);
    c.FillWith(inner, [&](glm::vec2 p) { return Mix(light, base, std::clamp((p.y - 7) / 18, 0.0f, 1.0f)); });
    c.FillClipped([&](glm::vec2 p) { return RoundBox(p, mid - glm::vec2(0, 5), {22, 2.5f}, 2.5f); }, inner,
                  Hex(White, 0.45f), 3);
    return c;
}

// A row strip of the result list: a soft cream band with a faint tan edge, 64 x 64 (sliced 24
// on every side).
Canvas RowStrip() {
    Canvas c(64, 64);
    const glm::vec2 mid{32, 32};
    c.Fill([&](glm::vec2 p) { return RoundBox(p, mid, {30, 28}, 20); }, Hex(Tan, 0.7f));
    c.Fill([&](glm::vec2 p) { return RoundBox(p, mid, {28, 26}, 18); }, Hex(CreamDeep));
    c.FillClipped([&](glm::vec2 p) { return -RoundBox(p, mid + glm::vec2(0, 4), {28, 26}, 18); },
                  [&](glm::vec2 p) { return RoundBox(p, mid, {28, 26}, 18); }, Hex(Cocoa, 0.08f), 4);
    return c;
}

// The header ribbon: a tomato band whose folded tails hang behind it at both ends, 256 x 112
// (sliced 96, 0, 96, 0: the band stretches between the tails).
Canvas Ribbon() {
    Canvas c(256, 112);
    auto tail = [](glm::vec2 p, float side) {
        // Mirror the right tail to the left one.
        glm::vec2 q = side > 0 ? p : glm::vec2(256 - p.x, p.y);
        return Polygon(q, {{196, 38}, {252, 38}, {232, 62}, {252, 86}, {196, 86}});
    };
    auto fold = [](glm::vec2 p, float side) {
        glm::vec2 q = side > 0 ? p : glm::vec2(256 - p.x, p.y);
        return Polygon(q, {{196, 74}, {216, 86}, {196, 86}});
    };
    auto band = [](glm::vec2 p) { return RoundBox(p, {128, 52}, {92, 30}, 8); };
    for (float side : {-1.0f, 1.0f}) {
        c.Fill([&](glm::vec2 p) { return tail(p - glm::vec2(0, 5), side) - 4; }, Hex(Cocoa, 0.22f), 8);
        c.Fill([&](glm::vec2 p) { return tail(p, side) - 4; }, Hex(Cocoa));
        c.Fill([&](glm::vec2 p) { return tail(p, side); }, Hex(TomatoDark));
        c.Fill([&](glm::vec2 p) { return fold(p, side); }, Hex(0x8F2E20));
    }
    c.Fill([&](glm::vec2 p) { return band(p - glm::vec2(0, 5)) - 4; }, Hex(Cocoa, 0.25f), 8);
    c.Fill([&](glm::vec2 p) { return band(p) - 4; }, Hex(Cocoa));
    glm::vec4 base = Hex(Tomato), light = Mix(base, Hex(White), 0.22f);
    c.FillWith(band, [&](glm::vec2 p) { return Mix(light, base, std::clamp((p.y - 22) / 60, 0.0f, 1.0f)); });
    // Stitches along both long edges.
    for (float y : {29.0f, 75.0f})
        c.Fill(
            [y](glm::vec2 p) {
                float dash = std::fmod(p.x, 14.0f) < 8 ? 0.0f : 100.0f;
                return std::max(Segment(p, {44, y}, {212, y}, 1.2f), dash - 1);
            },
            Hex(White, 0.55f));
    c.FillClipped([&](glm::vec2 p) { return RoundBox(p, {128, 34}, {80, 6}, 6); }, band, Hex(White, 0.25f), 6);
    return c;
}

// The new-record burst: a sixteen-pointed sun in butter yellow with a tomato ring inside,
// 192 x 192, the caption is written over it.
Canvas Burst() {
    Canvas c(192, 192);
    const glm::vec2 mid{96, 94};
    auto points = StarPoints(mid, 88, 72, 16);
    auto sun = [points](glm::vec2 p) { return Polygon(p, points) - 3; };
    c.Fill([&](glm::vec2 p) { return sun(p - glm::vec2(0, 6)) - 5; }, Hex(Cocoa, 0.25f), 10);
    c.Fill([&](glm::vec2 p) { return sun(p) - 5; }, Hex(Cocoa));
    glm::vec4 base = Hex(Butter), light = Mix(base, Hex(White), 0.35f);
    c.FillWith(sun, [&](glm::vec2 p) { return Mix(light, base, std::clamp((p.y - 20) / 150, 0.0f, 1.0f)); });
    c.Fill([&](glm::vec2 p) { return Ring(Circle(p, mid, 62), 5); }, Hex(Tomato));
    c.Fill([&](glm::vec2 p) { return Ring(Circle(p, mid, 54), 2); }, Hex(ButterDark, 0.8f));
    c.FillClipped([](glm::vec2 p) { return Circle(p, {70, 56}, 22); }, sun, Hex(White, 0.4f), 16);
    return c;
}

// One piece of confetti: a white rounded square with a shaded lower half, tinted per piece.
Canvas Confetti() {
    Canvas c(32, 32);
    auto piece = [](glm::vec2 p) { return RoundBox(p, {16, 16}, {12, 8}, 3); };
    c.Fill(piece, Hex(White));
    c.FillClipped([](glm::vec2 p) { return -RoundBox(p, {16, 10}, {12, 8}, 3); }, piece, Hex(0x000000, 0.18f), 2);
    return c;
}

// --- icons (128 x 128, as the others: an outlined shape with a soft shadow) ---

constexpr float kOutline = 6;

void Sticker(Canvas& c, const Sdf& shape, glm::vec4 fill) {
    c.Fill([&](glm::vec2 p) { return shape(p - glm::vec2(0, 5)) - kOutline; }, Hex(Cocoa, 0.22f), 8);
    c.Fill([&](glm::vec2 p) { return shape(p) - kOutline; }, Hex(Cocoa));
    c.Fill(shape, fill);
}

Canvas GlobeIcon() {
    Canvas c(128, 128);
    const glm::vec2 mid{64, 64};
    auto globe = [mid](glm::vec2 p) { return Circle(p, mid, 46); };
    Sticker(c, globe, Hex(0x7CC8E8));
    // Meridians and parallels.
    auto lines = [mid](glm::vec2 p) {
        glm::vec2 d = p - mid;
        float meridian = std::abs(glm::length(d / glm::vec2(0.45f, 1.0f)) - 46) * 0.45f;
        float axis = std::abs(d.x);
        float equator = std::abs(d.y);
        float tropics = std::abs(std::abs(d.y) - 24);
        return std::min(std::min(meridian, axis), std::min(equator, tropics)) - 2.5f;
    };
    c.FillClipped(lines, globe, Hex(Cocoa, 0.85f));
    c.FillClipped([](glm::vec2 p) { return Circle(p, {46, 42}, 12); }, globe, Hex(White, 0.45f), 10);
    return c;
}

Canvas MailIcon() {
    Canvas c(128, 128);
    auto envelope = [](glm::vec2 p) { return RoundBox(p, {64, 66}, {46, 32}, 8); };
    Sticker(c, envelope, Hex(White));
    auto flap = [](glm::vec2 p) {
        return std::min(Segment(p, {24, 40}, {64, 70}, 3), Segment(p, {64, 70}, {104, 40}, 3));
    };
    c.FillClipped(flap, envelope, Hex(Cocoa));
    c.Fill([](glm::vec2 p) { return Heart(p, {64, 84}, 9); }, Hex(Tomato));
    return c;
}

// A sprig of parsley: a slanted stem with three frilly leaf clusters, each a few round lobes.
Canvas GarnishIcon() {
    Canvas c(128, 128);
    auto stem = [](glm::vec2 p) {
        return std::min(Segment(p, {34, 108}, {70, 58}, 4.5f),
                        std::min(Segment(p, {58, 74}, {44, 56}, 3.5f), Segment(p, {64, 68}, {90, 70}, 3.5f)));
    };
    auto cluster = [](glm::vec2 p, glm::vec2 at, float r) {
        float d = Circle(p, at, r * 0.62f);
        for (int i = 0; i < 5; ++i) {
            float a = float(i) * 1.2566f + 0.4f;
            d = std::min(d, Circle(p, at + glm::vec2(std::cos(a), std::sin(a)) * r * 0.55f, r * 0.42f));
        }
        return d;
    };
    auto leaves = [&](glm::vec2 p) {
        return std::min(cluster(p, {78, 42}, 26), std::min(cluster(p, {40, 48}, 20), cluster(p, {96, 76}, 20)));
    };
    Sticker(
        c, [&](glm::vec2 p) { return std::min(stem(p), leaves(p)); }, Hex(Leaf));
    // Veins toward each cluster's centre, and a light on the top cluster.
    c.FillClipped(
        [](glm::vec2 p) {
            return std::min(Segment(p, {70, 58}, {78, 42}, 1.8f),
                            std::min(Segment(p, {50, 62}, {40, 48}, 1.8f), Segment(p, {82, 70}, {96, 76}, 1.8f)));
        },
        leaves, Hex(LeafDark));
    c.FillClipped([](glm::vec2 p) { return Circle(p, {70, 32}, 8); }, leaves, Hex(White, 0.45f), 8);
    return c;
}

}  // namespace

std::vector<Art> PanelArt() {
    return {
        {"ui/bar_cooked.png", [] { return BarFill(0xF0A53C, 0xC0762A); }},
        {"ui/bar_burned.png", [] { return BarFill(0x6B4A3E, 0x3E2A22); }},
        {"ui/bar_raw.png", [] { return BarFill(0xF7B3A6, 0xD98474); }},
        {"ui/row.png", [] { return RowStrip(); }},
        {"ui/ribbon.png", [] { return Ribbon(); }},
        {"ui/burst.png", [] { return Burst(); }},
        {"ui/confetti.png", [] { return Confetti(); }},
        {"ui/icon_globe.png", [] { return GlobeIcon(); }},
        {"ui/icon_mail.png", [] { return MailIcon(); }},
        {"ui/icon_garnish.png", [] { return GarnishIcon(); }},
    };
}

}  // namespace ui_art
