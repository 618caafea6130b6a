// The pictures of the stage select and the in-game display: the ribbon behind a stage's title,
// the capsule behind the star total, the plate behind a locked stage's padlock, the bubble of a
// food's flip counter and the soft frame of slow motion.
#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "Widgets.h"

namespace ui_art {

namespace {

using namespace palette;

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * t;
}

// A ribbon: a tomato band with a gloss and a stitch, its forked tails folded behind both ends.
// 256 x 128; sliced with borders 76, 40, 76, 40 the band stretches between the tails.
Canvas TitlePlate() {
    Canvas c(256, 128);
    const glm::vec2 mid{128, 58};
    const glm::vec2 half{100, 44};
    auto band = [&](glm::vec2 p) { return RoundBox(p, mid, half, 16); };
    auto tail = [](glm::vec2 p, float side) {
        // Mirrored about the picture's centre line for the right tail.
        glm::vec2 q{side < 0 ? p.x : 256 - p.x, p.y};
        return Polygon(q, {{62, 44}, {6, 44}, {24, 82}, {6, 120}, {62, 120}}) - 3;
    };
    auto tails = [&](glm::vec2 p) { return Union(tail(p, -1), tail(p, 1)); };
    // Shadow, outline, the tails in the darker red with the fold's shade where they meet the band.
    c.Fill([&](glm::vec2 p) { return Union(band(p - glm::vec2(0, 5)), tails(p - glm::vec2(0, 5))) - 5; },
           Hex(Cocoa, 0.22f), 8);
    c.Fill([&](glm::vec2 p) { return tails(p) - 5; }, Hex(Cocoa));
    c.Fill(tails, Hex(TomatoDark));
    c.FillClipped([](glm::vec2 p) { return Union(Circle(p, {62, 112}, 18), Circle(p, {194, 112}, 18)); }, tails,
                  Hex(Cocoa, 0.35f), 10);
    c.Fill([&](glm::vec2 p) { return band(p) - 5; }, Hex(Cocoa));
    glm::vec4 base = Hex(Tomato), light = Mix(base, Hex(White), 0.22f);
    c.FillWith(band, [&](glm::vec2 p) {
        float t = std::clamp((p.y - (mid.y - half.y)) / (2 * half.y), 0.0f, 1.0f);
        return Mix(light, base, t);
    });
    // The lower lip, a little darker, as on the buttons.
    c.FillClipped([&](glm::vec2 p) { return -RoundBox(p, mid - glm::vec2(0, 6), half, 16); }, band,
                  Hex(TomatoDark, 0.8f));
    // A stitch just inside the edge and a gloss along the top.
    c.Fill([&](glm::vec2 p) { return Ring(RoundBox(p, mid - glm::vec2(0, 3), half - glm::vec2(9, 12), 10), 2.5f); },
           Hex(White, 0.55f));
    c.FillClipped([&](glm::vec2 p) { return RoundBox(p, mid - glm::vec2(0, 26), glm::vec2(84, 8), 8); }, band,
                  Hex(White, 0.35f), 6);
    return c;
}

// A cream capsule with a tan rim. 96 x 64, sliced with borders of 32.
Canvas Pill() {
    Canvas c(96, 64);
    const glm::vec2 mid{48, 30};
    const glm::vec2 half{44, 25};
    c.Fill([&](glm::vec2 p) { return RoundBox(p, mid + glm::vec2(0, 3), half, 25); }, Hex(Cocoa, 0.25f), 5);
    c.Fill([&](glm::vec2 p) { return RoundBox(p, mid, half, 25); }, Hex(Tan));
    c.Fill([&](glm::vec2 p) { return RoundBox(p, mid, half - 4.0f, 21); }, Hex(Cream));
    c.FillClipped([&](glm::vec2 p) { return RoundBox(p, mid - glm::vec2(0, 12), glm::vec2(30, 4), 4); },
                  [&](glm::vec2 p) { return RoundBox(p, mid, half - 4.0f, 21); }, Hex(White, 0.6f), 4);
    return c;
}

// A round, dimmed plate with a cream rim: the ground of a locked stage's padlock. 224 x 224.
Canvas LockPlate() {
    Canvas c(224, 224);
    const glm::vec2 mid{112, 110};
    c.Fill([&](glm::vec2 p) { return Circle(p, mid + glm::vec2(0, 6), 98); }, Hex(Cocoa, 0.25f), 12);
    c.Fill([&](glm::vec2 p) { return Circle(p, mid, 100); }, Hex(Cream, 0.9f));
    c.FillWith([&](glm::vec2 p) { return Circle(p, mid, 92); },
               [&](glm::vec2 p) {
                   float t = std::clamp((p.y - 18) / 184, 0.0f, 1.0f);
                   return Mix(Hex(CocoaLight, 0.82f), Hex(Cocoa, 0.88f), t);
               });
    c.Fill([&](glm::vec2 p) { return Ring(Circle(p, mid, 84), 3); }, Hex(Cream, 0.35f));
    return c;
}

// The flip counter's bubble: a cream disc with a point toward the food below. 96 x 112.
Canvas FlipBubble() {
    Canvas c(96, 112);
    const glm::vec2 mid{48, 46};
    auto bubble = [&](glm::vec2 p) {
        return Union(Circle(p, mid, 36), Polygon(p, {{30, 72}, {66, 72}, {48, 100}}) - 2);
    };
    c.Fill([&](glm::vec2 p) { return bubble(p - glm::vec2(0, 4)) - 5; }, Hex(Cocoa, 0.25f), 7);
    c.Fill([&](glm::vec2 p) { return bubble(p) - 5; }, Hex(Cocoa));
    c.FillWith(bubble, [&](glm::vec2 p) {
        float t = std::clamp((p.y - 10) / 72, 0.0f, 1.0f);
        return Mix(Hex(White), Hex(CreamDeep), t);
    });
    c.FillClipped([](glm::vec2 p) { return Circle(p, {36, 30}, 9); }, bubble, Hex(White, 0.8f), 6);
    return c;
}

// Slow motion's frame: clear in the middle, a cool mist toward the edges and corners. 256 x 256,
// stretched over the screen.
Canvas SlowVignette() {
    Canvas c(256, 256);
    c.FillWith([](glm::vec2) { return -1000.0f; },
               [](glm::vec2 p) {
                   glm::vec2 d = (p - glm::vec2(128)) / 128.0f;
                   // A rounded square distance, so the mist hugs the screen's edges.
                   float r = std::pow(std::pow(std::abs(d.x), 4.0f) + std::pow(std::abs(d.y), 4.0f), 0.25f);
                   float t = std::clamp((r - 0.35f) / 0.65f, 0.0f, 1.0f);
                   float a = t * t * (3 - 2 * t);
                   return Mix(Hex(0xDDF1FF, a), Hex(0x8CC8FF, a), t);
               });
    return c;
}

}  // namespace

std::vector<Art> ScreenArt() {
    return {
        {"ui/title_plate.png", [] { return TitlePlate(); }},
        {"ui/pill.png", [] { return Pill(); }},
        {"ui/lock_plate.png", [] { return LockPlate(); }},
        {"ui/flip_bubble.png", [] { return FlipBubble(); }},
        {"ui/slow_vignette.png", [] { return SlowVignette(); }},
    };
}

}  // namespace ui_art
