/*
 * Paints the pictures for the in-game ads in code, from signed-distance shapes: functions of a
 * pixel position that are negative inside. Each painter makes a canvas, fills shapes on it from
 * back to front and returns it, so the order of the fills decides what covers what. Adding to a
 * distance shrinks a shape, and subtracting from it grows the shape; outlines, crusts and rims
 * come from that. Coordinates are canvas pixels with y growing downwards. The table at the end
 * pairs each output path with its painter.
 */
#include "AdArt.h"

#include <algorithm>
#include <cmath>

#include "Palette.h"

namespace ui_art {

namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;

// The clamp lets callers pass a plain ramp such as (p.y - 40) / 120, which leaves 0..1 outside y
// 40..160; beyond the ends the colour stays flat.
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// An ellipse, approximately (exact on the axes, close enough for painting).
float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 radii) {
    // The edge itself is exact, but distances away from it are scaled by the smaller radius. With
    // radii 74 and 24, a point 12 px below the edge gives 12, while one 10 px past the side gives
    // only 3.2. Growing the shape therefore adds more at its long ends. Neither radius may be 0.
    glm::vec2 q = (p - c) / radii;
    return (glm::length(q) - 1) * std::min(radii.x, radii.y);
}

// A picture's outline and drop shadow under `shape`, as the interface's stickers have.
void Outline(Canvas& c, const Sdf& shape, float width = 5) {
    // Call this before painting the picture: both fills cover the whole silhouette, not just a
    // rim. Shifting the sample point by 6 moves the shadow down, and subtracting `width` makes the
    // shape that much larger all round.
    c.Fill([&](glm::vec2 p) { return shape(p - glm::vec2(0, 6)) - width; }, Hex(Cocoa, 0.22f), 10);
    c.Fill([&](glm::vec2 p) { return shape(p) - width; }, Hex(Cocoa));
}

// --- the advertised dishes, 192 x 192 each ---

Canvas Egg() {
    Canvas c(192, 192);
    auto white = [](glm::vec2 p) {
        glm::vec2 d = p - glm::vec2(96, 100);
        float a = std::atan2(d.y, d.x);
        // A circle whose radius wavers between 60 and 80 at most. The angle is multiplied by whole
        // numbers so that the outline meets itself where atan2 jumps from pi to -pi.
        float r = 70 + 6 * std::sin(3 * a) + 4 * std::sin(5 * a + 1);
        return glm::length(d) - r;
    };
    Outline(c, white);
    c.FillWith(white, [](glm::vec2 p) { return Mix(Hex(White), Hex(0xF3ECE0), (p.y - 40) / 120); });
    auto yolk = [](glm::vec2 p) { return Circle(p, {104, 92}, 30); };
    c.Fill([&](glm::vec2 p) { return yolk(p) - 3; }, Hex(0xE08A1A, 0.6f), 3);
    c.FillWith(yolk, [](glm::vec2 p) { return Mix(Hex(0xFFD04A), Hex(0xF29A1E), (p.y - 62) / 60); });
    c.Fill([](glm::vec2 p) { return Circle(p, {94, 82}, 9); }, Hex(White, 0.75f), 5);
    c.Fill([](glm::vec2 p) { return Ellipse(p, {58, 70}, {14, 7}); }, Hex(White, 0.8f), 5);
    return c;
}

Canvas Pancake() {
    Canvas c(192, 192);
    // `y` is the centre of a layer's lower rim; the top face sits 14 px higher, and the band joins
    // the two at full width.
    const glm::vec2 radii{74, 24};
    // Three layers from the bottom up: a side band, then the top face.
    auto layer = [radii](glm::vec2 p, float y) {
        float top = Ellipse(p, {96, y - 14}, radii);
        float bottom = Ellipse(p, {96, y}, radii);
        float band = RoundBox(p, {96, y - 7}, {radii.x, 7}, 0);
        return Union(Union(top, bottom), band);
    };
    auto stack = [&](glm::vec2 p) { return Union(Union(layer(p, 150), layer(p, 124)), layer(p, 98)); };
    Outline(c, stack);
    // Painted from the bottom up, so each pancake hides the back of the one below. On the centre
    // line the top layer reaches down to y 122 and the face under it to 134, which leaves a strip
    // of that face in view.
    for (float y : {150.0f, 124.0f, 98.0f}) {
        c.Fill([&](glm::vec2 p) { return layer(p, y); }, Hex(0xC98A45));
        c.FillWith([&](glm::vec2 p) { return Ellipse(p, {96, y - 14}, radii); },
                   [](glm::vec2 p) { return Mix(Hex(0xF6CE86), Hex(0xE6A95E), (p.x - 30) / 140); });
    }
    // Syrup over the top with two drips, then a pat of butter.
    auto syrup = [](glm::vec2 p) {
        float pool = Ellipse(p, {100, 84}, {50, 15});
        float drips = Union(Segment(p, {62, 88}, {60, 112}, 6), Segment(p, {134, 90}, {136, 124}, 6));
        return Union(pool, drips);
    };
    c.Fill(syrup, Hex(0xB5651D, 0.92f));
    c.Fill([](glm::vec2 p) { return Ellipse(p, {88, 80}, {18, 4}); }, Hex(White, 0.35f), 4);
    c.Fill([](glm::vec2 p) { return RoundBox(p, {98, 72}, {19, 11}, 4); }, Hex(ButterDark));
    c.Fill([](glm::vec2 p) { return RoundBox(p, {98, 69}, {18, 9}, 4); }, Hex(0xFFE89A));
    return c;
}

Canvas Bacon() {
    Canvas c(192, 192);
    // The strip is the overlap of two conditions: within 17 px above or below the wave, and within
    // 68 px of x 96, so from x 28 to 164.
    auto strip = [](glm::vec2 p, float centre, float phase) {
        float wave = centre + 11 * std::sin(p.x / 17 + phase);
        float across = std::abs(p.y - wave) - 17;
        float along = std::abs(p.x - 96) - 68;
        return std::max(across, along);
    };
    auto both = [&](glm::vec2 p) { return Union(strip(p, 74, 0), strip(p, 122, 1.6f)); };
    Outline(c, both);
    // These pairs must match the ones in `both`, or the outline no longer fits the strips. The
    // lambdas copy them by name because a structured binding can't be captured directly before
    // C++20.
    for (auto [centre, phase] : {std::pair{74.0f, 0.0f}, std::pair{122.0f, 1.6f}}) {
        auto s = [&, centre = centre, phase = phase](glm::vec2 p) { return strip(p, centre, phase); };
        c.Fill(s, Hex(0xC8553D));
        // Two bands of fat along the strip.
        c.FillClipped(
            [&, centre = centre, phase = phase](glm::vec2 p) {
                // The same wave as in `strip`, so the fat follows the bend; change the 11 and the
                // 17 in all the copies together. One band is centred 8 px above the middle and 3.5
                // px to each side, the other 7 px below and 2.5 px.
                float wave = centre + 11 * std::sin(p.x / 17 + phase);
                return std::min(std::abs(p.y - wave + 8) - 3.5f, std::abs(p.y - wave - 7) - 2.5f);
            },
            s, Hex(0xF6D7C3));
        c.FillClipped(
            [&, centre = centre, phase = phase](glm::vec2 p) {
                float wave = centre + 11 * std::sin(p.x / 17 + phase);
                return std::abs(p.y - wave + 14) - 2;
            },
            s, Hex(0x8E3326, 0.6f));
    }
    return c;
}

Canvas Toast() {
    Canvas c(192, 192);
    auto bread = [](glm::vec2 p) {
        float body = RoundBox(p, {96, 118}, {64, 50}, 16);
        // The two lobes only touch, at x 96 (62 + 34 and 130 - 34), so the bridge fills the notch
        // between them.
        float lobes = Union(Circle(p, {62, 72}, 34), Circle(p, {130, 72}, 34));
        float bridge = RoundBox(p, {96, 70}, {40, 26}, 0);
        return Union(Union(body, lobes), bridge) ;
    };
    Outline(c, bread);
    c.Fill(bread, Hex(0xB8743A));
    // Adding 10 pulls the edge in by 10 px, which leaves the darker fill showing as the crust.
    auto crumb = [&](glm::vec2 p) { return bread(p) + 10; };
    c.FillWith(crumb, [](glm::vec2 p) { return Mix(Hex(0xF7D27E), Hex(0xE7AE55), (p.y - 50) / 120); });
    c.Fill([](glm::vec2 p) { return RoundBox(p, {104, 106}, {22, 16}, 5); }, Hex(ButterDark));
    c.Fill([](glm::vec2 p) { return RoundBox(p, {104, 103}, {21, 14}, 5); }, Hex(0xFFE89A));
    c.Fill([](glm::vec2 p) { return Ellipse(p, {96, 100}, {6, 3}); }, Hex(White, 0.6f), 3);
    return c;
}

Canvas Gyoza() {
    Canvas c(192, 192);
    // A half moon, flat side down, with a scalloped (pleated) rim.
    auto dumpling = [](glm::vec2 p, glm::vec2 at, float r) {
        // The second term is negative above the base line, so taking the larger value cuts the
        // ellipse off flat there.
        float dome = std::max(Ellipse(p, at, {r, r * 0.85f}), p.y - at.y);
        float scallops = 1e9f;
        for (int i = -3; i <= 3; ++i) {
            // 1.5 pi points straight up, because y grows downwards. Seven circles spread from 1.11
            // pi to 1.89 pi along the rim of the same flattened ellipse.
            float a = kPi * (1.5f + float(i) * 0.13f);
            glm::vec2 rim = at + glm::vec2(std::cos(a) * r, std::sin(a) * r * 0.85f);
            scallops = std::min(scallops, Circle(p, rim, r * 0.13f));
        }
        return Union(dome, std::max(scallops, p.y - at.y));
    };
    auto back = [&](glm::vec2 p) { return dumpling(p, {120, 128}, 52); };
    auto front = [&](glm::vec2 p) { return dumpling(p, {78, 146}, 58); };
    Outline(c, [&](glm::vec2 p) { return Union(back(p), front(p)); });
    // The back dumpling comes first, and each gets its own dark edge, so the front one stands out
    // where they overlap. Wrapping both in Sdf gives the pairs one type, as the list needs. The
    // second value must equal the dumpling's base y.
    for (auto [shape, base] : {std::pair{Sdf(back), 128.0f}, std::pair{Sdf(front), 146.0f}}) {
        c.Fill([&, shape = shape](glm::vec2 p) { return shape(p) - 5; }, Hex(Cocoa));
        c.FillWith(shape, [](glm::vec2 p) { return Mix(Hex(0xFBF1DC), Hex(0xE9D3A8), (p.y - 70) / 80); });
        // The fried bottom.
        c.FillClipped([base = base](glm::vec2 p) { return base - 12 - p.y; }, shape, Hex(0xC98A45), 3);
        c.FillClipped([base = base](glm::vec2 p) { return base - 20 - p.y; }, shape, Hex(0xE0A65A, 0.6f), 8);
    }
    // Pleat lines on the front dumpling.
    for (int i = -2; i <= 2; ++i) {
        float x = 78 + float(i) * 15;
        c.FillClipped([x](glm::vec2 p) { return Segment(p, {x, 104}, {x + 3, 120}, 1.8f); }, front,
                      Hex(0xCFB386));
    }
    return c;
}

// --- the network's furniture ---

// A frying pan in three-quarter view, its handle to the right.
Canvas Pan() {
    Canvas c(320, 200);
    auto body = [](glm::vec2 p) { return Ellipse(p, {130, 112}, {118, 64}); };
    auto handle = [](glm::vec2 p) { return Segment(p, {232, 104}, {306, 80}, 13); };
    // One shadow for pan and handle together, so they don't darken each other where they meet. The
    // handle is painted before the body because its inner end, at x 232, lies inside the body's
    // side at 248 and has to be covered.
    c.Fill([&](glm::vec2 p) { return Union(body(p), handle(p)) - 4; }, Hex(Cocoa, 0.25f), 14);
    c.Fill([&](glm::vec2 p) { return handle(p) - 4; }, Hex(Cocoa));
    c.FillWith(handle, [](glm::vec2 p) { return Mix(Hex(0xB07446), Hex(0x8A5533), (p.y - 70) / 24); });
    c.Fill([](glm::vec2 p) { return Circle(p, {292, 84}, 4); }, Hex(Cocoa));
    c.Fill([&](glm::vec2 p) { return body(p) - 4; }, Hex(0x2A2A31));
    c.FillWith(body, [](glm::vec2 p) { return Mix(Hex(0x4A4B55), Hex(0x35363E), (p.y - 48) / 128); });
    auto floor = [](glm::vec2 p) { return Ellipse(p, {130, 104}, {100, 48}); };
    c.FillWith(floor, [](glm::vec2 p) { return Mix(Hex(0x6A6B76), Hex(0x55565F), (p.y - 56) / 96); });
    // A shine along the far rim.
    c.FillClipped([](glm::vec2 p) { return Ring(Ellipse(p, {130, 110}, {94, 50}), 6); }, [](glm::vec2 p) {
        return 84 - p.y;
    }, Hex(White, 0.35f), 4);
    return c;
}

// Rays from the centre, white, for tinting over the advertiser's colour.
Canvas Burst() {
    Canvas c(512, 512);
    const glm::vec2 mid{256, 256};
    c.Fill(
        [mid](glm::vec2 p) {
            glm::vec2 d = p - mid;
            float a = std::atan2(d.y, d.x);
            // The whole number 9 makes the pattern join up where atan2 jumps.
            float ray = std::sin(a * 9);  // nine pairs of rays
            // Multiplying by the distance from the centre turns an angle into a length: near a
            // ray's edge the value changes by about 1.35 per pixel at any radius, so the edges
            // look equally sharp near the middle and far out.
            return -ray * glm::length(d) * 0.15f;
        },
        Hex(White, 0.16f), 2);
    c.Fill([mid](glm::vec2 p) { return Circle(p, mid, 90); }, Hex(White, 0.3f), 180);
    return c;
}

// A white card with a soft shadow (sliced, border 36).
Canvas Card() {
    Canvas c(96, 96);
    // The corner ends at 10 + 26 = 36 px, exactly the slice border, so the stretched part holds
    // only straight edges. A larger radius or inset needs a larger border.
    auto card = [](glm::vec2 p) { return RoundBox(p, {48, 46}, {38, 38}, 26); };
    c.Fill([&](glm::vec2 p) { return card(p - glm::vec2(0, 4)); }, Hex(Cocoa, 0.3f), 10);
    c.Fill(card, Hex(White));
    return c;
}

// A pill button: a white face on a grey lip, to be tinted (sliced, border 40).
Canvas PillButton() {
    Canvas c(96, 96);
    auto face = [](glm::vec2 p) { return RoundBox(p, {48, 44}, {42, 36}, 30); };
    // The lip is the face's shape 6 px lower and goes first, so only its bottom edge shows. Its
    // lower corners begin at y 86 - 30 = 56, just where the 40 px bottom border starts.
    c.Fill([](glm::vec2 p) { return RoundBox(p, {48, 50}, {42, 36}, 30); }, Hex(0xB8B8B8));
    c.FillWith(face, [](glm::vec2 p) { return Mix(Hex(White), Hex(0xE6E6E6), (p.y - 8) / 72); });
    c.FillClipped([](glm::vec2 p) { return RoundBox(p, {48, 24}, {30, 7}, 7); }, face, Hex(White, 0.5f), 5);
    return c;
}

// The close button: a dark disc with a white cross.
Canvas CloseButton() {
    Canvas c(96, 96);
    c.Fill([](glm::vec2 p) { return Circle(p, {48, 48}, 42); }, Hex(0x000000, 0.55f));
    c.Fill([](glm::vec2 p) { return Ring(Circle(p, {48, 48}, 39), 3); }, Hex(White, 0.85f));
    c.Fill(
        [](glm::vec2 p) {
            return Union(Segment(p, {34, 34}, {62, 62}, 4.5f), Segment(p, {62, 34}, {34, 62}, 4.5f));
        },
        Hex(White));
    return c;
}

// The "Ad" badge's plate (sliced, border 12).
Canvas Badge() {
    Canvas c(48, 32);
    // The butter plate inside is 2 px smaller on each side with a radius 2 px less, which keeps
    // the dark rim even round the corners. Both corners end at 11 px, within the border.
    c.Fill([](glm::vec2 p) { return RoundBox(p, {24, 16}, {22, 14}, 9); }, Hex(Cocoa));
    c.Fill([](glm::vec2 p) { return RoundBox(p, {24, 16}, {20, 12}, 7); }, Hex(Butter));
    return c;
}

// The banner's backdrop: white with a tan rule along the top (sliced, border 8).
Canvas Strip() {
    Canvas c(64, 64);
    // A constant negative distance counts as inside everywhere, so this fills the whole canvas.
    c.FillWith([](glm::vec2) { return -100.0f; },
               [](glm::vec2 p) { return Mix(Hex(White), Hex(Cream), (p.y - 4) / 60); });
    c.Fill([](glm::vec2 p) { return p.y - 3; }, Hex(Tan));
    return c;
}

Canvas Disc() {
    Canvas c(128, 128);
    c.Fill([](glm::vec2 p) { return Circle(p, {64, 64}, 60); }, Hex(White), 2);
    return c;
}

// The countdown's ring: a dark disc in a white ring.
Canvas CountdownRing() {
    Canvas c(96, 96);
    c.Fill([](glm::vec2 p) { return Circle(p, {48, 48}, 40); }, Hex(0x000000, 0.5f));
    c.Fill([](glm::vec2 p) { return Ring(Circle(p, {48, 48}, 38), 6); }, Hex(White));
    return c;
}

Canvas White8() {
    Canvas c(8, 8);
    c.Fill([](glm::vec2) { return -100.0f; }, Hex(White));
    return c;
}

}  // namespace

// The entries hold functions, so listing the art paints nothing; a picture is made when its entry
// is called. The slice borders aren't stored here, so whoever uses a sliced picture must set the
// border noted above its painter.
std::vector<Art> AdArt() {
    return {
        {"ui/ads/food_egg.png", [] { return Egg(); }},
        {"ui/ads/food_pancake.png", [] { return Pancake(); }},
        {"ui/ads/food_bacon.png", [] { return Bacon(); }},
        {"ui/ads/food_toast.png", [] { return Toast(); }},
        {"ui/ads/food_gyoza.png", [] { return Gyoza(); }},
        {"ui/ads/pan.png", [] { return Pan(); }},
        {"ui/ads/burst.png", [] { return Burst(); }},
        {"ui/ads/card.png", [] { return Card(); }},
        {"ui/ads/button.png", [] { return PillButton(); }},
        {"ui/ads/close.png", [] { return CloseButton(); }},
        {"ui/ads/badge.png", [] { return Badge(); }},
        {"ui/ads/strip.png", [] { return Strip(); }},
        {"ui/ads/disc.png", [] { return Disc(); }},
        {"ui/ads/ring.png", [] { return CountdownRing(); }},
        {"ui/ads/plain.png", [] { return White8(); }},
    };
}

}  // namespace ui_art
