/*
 * Paints the interface's sprites by stacking filled shapes on a Canvas, and lists them for main to
 * save. A shape is a function giving the signed distance from a point to its edge, negative
 * inside, with y running downwards; subtracting from it grows the shape, adding shrinks it,
 * negating it selects the outside. Fills go from back to front, so the order of calls decides what
 * covers what. Sticker gives icons a common shadow and outline, and BadgeIcon builds on it for
 * marks on a disc.
 */
#include "Widgets.h"

#include <cmath>

#include "AdArt.h"
#include "Palette.h"
#include "PanelArt.h"
#include "StartupArt.h"

namespace ui_art {

namespace {

using namespace palette;

// Blends linearly, alpha included. t is not clamped here, so callers that derive it from a
// position clamp it first.
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * t;
}

// --- widgets (drawn at twice their size on a canvas unit: sliced with a multiplier of 0.5) ---

// A sheet of paper: rounded, cream, a tan rim, a soft shadow below.
Canvas Panel(unsigned fill, unsigned rim, bool inset) {
    const int s = 128;
    Canvas c(s, s);
    const glm::vec2 mid{64, 62};
    const glm::vec2 half{52, 52};
    const float r = 40;
    if (!inset)
        c.Fill([&](glm::vec2 p) { return RoundBox(p, mid + glm::vec2(0, 6), half, r); }, Hex(Cocoa, 0.22f),
               10);
    c.Fill([&](glm::vec2 p) { return RoundBox(p, mid, half, r); }, Hex(rim));
    // The face is 6 px smaller on each side and so is its radius (40 to 34), which keeps the rim
    // equally wide around the corners.
    c.Fill([&](glm::vec2 p) { return RoundBox(p, mid, half - 6.0f, r - 6); }, Hex(fill));
    if (inset) {
        // A shade along the top inner edge: the plate sits below the paper.
        c.FillClipped([&](glm::vec2 p) { return -RoundBox(p, mid + glm::vec2(0, 6), half - 6.0f, r - 6); },
                      [&](glm::vec2 p) { return RoundBox(p, mid, half - 6.0f, r - 6); }, Hex(Cocoa, 0.10f),
                      6);
    } else {
        // A faint shine on the upper half.
        c.FillClipped(
            [&](glm::vec2 p) { return RoundBox(p, mid - glm::vec2(0, 22), half - glm::vec2(14, 34), 18); },
            [&](glm::vec2 p) { return RoundBox(p, mid, half - 6.0f, r - 6); }, Hex(White, 0.35f), 14);
    }
    return c;
}

// A candy button: a face on a darker lip, a rim, a gloss along the top. Pressed: the face sits
// down on the lip.
Canvas Button(unsigned face, unsigned lip, bool pressed) {
    const int s = 112;
    Canvas c(s, s);
    const float r = 38;
    const float lipHeight = 9;
    const glm::vec2 half{48, 44};
    const glm::vec2 top{56, 52};
    // Pressed, the face drops 7 of the lip's 9 px, so 2 px of lip still show below it. Lip and
    // shadow stay where they are.
    const glm::vec2 faceAt = pressed ? top + glm::vec2(0, lipHeight - 2) : top;
    c.Fill([&](glm::vec2 p) { return RoundBox(p, top + glm::vec2(0, lipHeight + 3), half, r); },
           Hex(Cocoa, 0.22f), 8);
    c.Fill([&](glm::vec2 p) { return RoundBox(p, top + glm::vec2(0, lipHeight), half, r); }, Hex(lip));
    glm::vec4 base = Hex(face), light = Mix(base, Hex(White), 0.25f);
    auto faceShape = [&](glm::vec2 p) { return RoundBox(p, faceAt, half, r); };
    c.FillWith(faceShape, [&](glm::vec2 p) {
        // With the face up, y 8 gives 0 (light), y 52 gives 0.5 and y 96 gives 1 (base). Measuring
        // from faceAt makes the gradient move with a pressed face.
        float t = std::clamp((p.y - (faceAt.y - half.y)) / (2 * half.y), 0.0f, 1.0f);
        return Mix(light, base, t);
    });
    if (pressed) c.Fill(faceShape, Hex(Cocoa, 0.08f));
    // The + 1.5 pulls the ring's centre line inwards by half its 3 px width, so the rim stays
    // within the face.
    c.Fill([&](glm::vec2 p) { return Ring(faceShape(p) + 1.5f, 3); }, Mix(Hex(lip), base, 0.3f));
    c.FillClipped([&](glm::vec2 p) { return RoundBox(p, faceAt - glm::vec2(0, 24), glm::vec2(34, 10), 10); },
                  faceShape, Hex(White, 0.45f), 6);
    return c;
}

// Paints the groove (inset, shaded under its top edge) or the fill (with a shine instead), both
// with the same outline. Each radius equals half the height, which makes the ends half circles.
Canvas SliderTrack(unsigned fill, bool inset) {
    Canvas c(64, 32);
    const glm::vec2 mid{32, 16};
    c.Fill([&](glm::vec2 p) { return RoundBox(p, mid, {30, 12}, 12); }, Hex(inset ? Tan : ButterDark));
    c.Fill([&](glm::vec2 p) { return RoundBox(p, mid, {27, 9}, 9); }, Hex(fill));
    auto inner = [&](glm::vec2 p) { return RoundBox(p, mid, {27, 9}, 9); };
    if (inset)
        c.FillClipped(
            [&](glm::vec2 p) {
                return -RoundBox(p, mid + glm::vec2(0, 3), {27, 9}, 9);
            },
            inner, Hex(Cocoa, 0.12f), 3);
    else
        c.FillClipped(
            [&](glm::vec2 p) {
                return RoundBox(p, mid - glm::vec2(0, 5), {22, 2.5f}, 2.5f);
            },
            inner, Hex(White, 0.5f), 3);
    return c;
}

Canvas SliderHandle() {
    Canvas c(64, 64);
    const glm::vec2 mid{32, 30};
    c.Fill([&](glm::vec2 p) { return Circle(p, mid + glm::vec2(0, 3), 24); }, Hex(Cocoa, 0.25f), 6);
    c.Fill([&](glm::vec2 p) { return Circle(p, mid, 25); }, Hex(Cocoa));
    // The blend runs from y 12 to 48 while the face spans 10 to 50, so the clamp holds the end
    // colours in the outermost 2 px.
    c.FillWith(
        [&](glm::vec2 p) { return Circle(p, mid, 20); },
        [&](glm::vec2 p) { return Mix(Hex(White), Hex(Cream), std::clamp((p.y - 12) / 36, 0.0f, 1.0f)); });
    c.Fill([&](glm::vec2 p) { return Circle(p, mid + glm::vec2(-6, -7), 6); }, Hex(White, 0.9f), 3);
    return c;
}

// A tile of the backdrop: soft light dots on nothing, two per tile in a staggered grid.
Canvas Dots() {
    // The dots stay clear of the borders and lie 32 px apart both ways, half a tile, so the
    // stagger carries on into the next tile.
    Canvas c(64, 64);
    for (glm::vec2 at : {glm::vec2(16, 16), glm::vec2(48, 48)})
        c.Fill([at](glm::vec2 p) { return Circle(p, at, 5); }, Hex(White, 0.5f), 1.5f);
    return c;
}

// A banner's edge stripe, tiling sideways (64 px a tile): diagonal bands of white and light
// grey (the image colour tints both), scalloped along the outer edge, a shade line along the
// edge that meets the band. `top`: the scallops point up (the stripe above the band); else the
// picture is mirrored for the stripe below.
Canvas BannerStripe(bool top) {
    const int w = 64, h = 56;
    Canvas c(w, h);
    // Mirrors the sample point. Every layer goes through it, so shape, bands and shade line turn
    // over together: for the bottom stripe y 10 reads as 46.
    auto flip = [top, h](glm::vec2 p) { return top ? p : glm::vec2(p.x, float(h) - p.y); };
    auto body = [flip](glm::vec2 q) {
        glm::vec2 p = flip(q);
        float strip = p.y < 16 ? 16 - p.y : 0.0f;  // 0 inside below the scallop line
        float scallops = 1e9f;
        // Circles 32 px apart with a radius of 16.5 overlap by 1 px, so no gap opens between
        // scallops. Those centred at -16 and 80 belong to the neighbouring tiles and make the side
        // borders join.
        for (float x : {-16.0f, 16.0f, 48.0f, 80.0f}) scallops = std::min(scallops, Circle(p, {x, 16}, 16.5f));
        // From y 16 on the body is solid, its depth growing to 40 at the straight edge, so the
        // colour runs right up to that border.
        return std::min(p.y >= 16 ? -std::min(p.y - 16, 40.0f) : strip, scallops);
    };
    c.Fill(body, Hex(0xE4E4E4));
    // Bands along x + y, 32 px a period: the tile repeats, the band edges at 45 degrees.
    c.FillClipped(
        [flip](glm::vec2 q) {
            glm::vec2 p = flip(q);
            float u = std::fmod(p.x + p.y, 32.0f);
            // White where u is 16 to 32. x + y grows by the square root of 2 per pixel across a
            // band, hence the division: a sum of 40 gives u 8, 5.7 px outside; a sum of 56 gives u
            // 24, 5.7 px inside.
            return (std::abs(u - 24) - 8) / std::sqrt(2.0f);
        },
        body, Hex(White));
    c.FillClipped(
        [flip, h](glm::vec2 q) {
            glm::vec2 p = flip(q);
            return std::abs(p.y - float(h) + 2.5f) - 2.5f;
        },
        body, Hex(0xB8B8B8));
    return c;
}

// A constant distance of -100 puts every pixel deep inside the shape, so the colour reaches the
// borders without a soft edge.
Canvas Plain(glm::vec4 color) {
    Canvas c(8, 8);
    c.Fill([](glm::vec2) { return -100.0f; }, color);
    return c;
}

// --- icons (128 x 128: an outlined shape with a soft shadow and a gloss) ---

constexpr float kOutline = 6;

// Paints `shape` with a cocoa outline, a drop shadow, its fill and a gloss spot.
void Sticker(Canvas& c, const Sdf& shape, glm::vec4 fill, unsigned outline = Cocoa, bool gloss = true) {
    // The shadow is cast by the grown shape, so it follows the outline. A shape needs room on the
    // canvas for 6 px of outline all round, and below it for 5 px more plus the shadow's softness.
    c.Fill([&](glm::vec2 p) { return shape(p - glm::vec2(0, 5)) - kOutline; }, Hex(Cocoa, 0.22f), 8);
    c.Fill([&](glm::vec2 p) { return shape(p) - kOutline; }, Hex(outline));
    c.Fill(shape, fill);
    if (gloss)
        c.FillClipped([&](glm::vec2 p) { return Circle(p, {46, 40}, 13); }, shape, Hex(White, 0.45f), 10);
}

const glm::vec2 kMid{64, 64};

// Both states share one `star`, so they line up when swapped. The empty one bypasses Sticker: it
// has no shadow, and its outline is 5 px, not 6.
Canvas StarIcon(bool full) {
    Canvas c(128, 128);
    // A plump star: a thinner one grown by 7 px, which rounds its points.
    auto points = StarPoints(kMid + glm::vec2(0, 3), 47, 24);
    auto star = [points](glm::vec2 p) { return Polygon(p, points) - 7; };
    if (full) {
        Sticker(c, star, Hex(Butter));
        // A warm shade on the lower points.
        c.FillClipped(
            [&](glm::vec2 p) {
                return -Circle(p, {60, 46}, 44);
            },
            star, Hex(ButterDark, 0.55f), 16);
        c.FillClipped([](glm::vec2 p) { return Circle(p, {50, 44}, 9); }, star, Hex(White, 0.55f), 8);
    } else {
        c.Fill([&](glm::vec2 p) { return star(p) - 5; }, Hex(AshDark));
        c.Fill(star, Hex(Ash));
        c.FillClipped([&](glm::vec2 p) { return -Circle(p, {64, 60}, 30); }, star, Hex(AshDark, 0.35f), 14);
    }
    return c;
}

// `mark` works in canvas coordinates and is not clipped, so it must fit, with its 3 px halo,
// within 50 px of the centre. Sticker's gloss is turned off because the gloss is painted last
// here, over the mark too.
Canvas BadgeIcon(unsigned fill, const std::function<float(glm::vec2)>& mark, unsigned markColor = White) {
    Canvas c(128, 128);
    auto disc = [](glm::vec2 p) { return Circle(p, kMid, 50); };
    Sticker(c, disc, Hex(fill), Cocoa, false);
    c.FillClipped([](glm::vec2 p) { return Circle(p, kMid + glm::vec2(0, 8), 50); }, disc, Hex(Cocoa, 0.12f),
                  10);
    c.Fill([&](glm::vec2 p) { return mark(p) - 3; }, Hex(Cocoa, 0.5f), 3);
    c.Fill(mark, Hex(markColor));
    c.FillClipped([](glm::vec2 p) { return Circle(p, {48, 40}, 14); }, disc, Hex(White, 0.4f), 12);
    return c;
}

// The strokes share the point (56, 84), which closes the elbow. `width` acts as a radius: 8 draws
// a stroke 16 px thick.
float Check(glm::vec2 p, float width) {
    return Union(Segment(p, {38, 66}, {56, 84}, width), Segment(p, {56, 84}, {90, 46}, width));
}

float Cross(glm::vec2 p, float width) {
    return Union(Segment(p, {44, 44}, {84, 84}, width), Segment(p, {84, 44}, {44, 84}, width));
}

Canvas LockIcon() {
    Canvas c(128, 128);
    auto shackle = [](glm::vec2 p) {
        float ring = Ring(Circle(p, {64, 50}, 24), 11);
        // Cuts the ring off below y 58; the body starts at y 54 and hides the cut.
        return Subtract(ring, RoundBox(p, {64, 80}, {40, 22}, 0));
    };
    auto legs = [](glm::vec2 p) {
        // The legs stand 24 px either side of the middle with a radius of 5.5, half the ring's
        // width, so they continue it without a step.
        return Union(Segment(p, {40, 50}, {40, 66}, 5.5f), Segment(p, {88, 50}, {88, 66}, 5.5f));
    };
    auto body = [](glm::vec2 p) { return RoundBox(p, {64, 84}, {40, 30}, 12); };
    // One sticker for the whole silhouette gives a single outline. It is filled in the shackle's
    // grey, and the body is then painted over it.
    Sticker(
        c, [&](glm::vec2 p) { return Union(Union(shackle(p), legs(p)), body(p)); }, Hex(AshDark), Cocoa,
        false);
    c.Fill(body, Hex(Butter));
    c.FillClipped(
        [](glm::vec2 p) {
            return -RoundBox(p, {64, 78}, {40, 30}, 12);
        },
        body, Hex(ButterDark, 0.8f), 6);
    c.Fill(
        [](glm::vec2 p) {
            return Union(Circle(p, {64, 80}, 8), Segment(p, {64, 82}, {64, 96}, 4));
        },
        Hex(Cocoa));
    c.FillClipped([](glm::vec2 p) { return Circle(p, {44, 64}, 10); }, body, Hex(White, 0.5f), 8);
    return c;
}

Canvas ArrowIcon(float direction) {  // 1 right, -1 left
    Canvas c(128, 128);
    auto arrow = [direction](glm::vec2 p) {
        // Mirrors x about the middle: with -1 the tip at 90 lands at 38. Sticker places its gloss
        // in canvas coordinates, so the light stays at the upper left for both directions.
        glm::vec2 q{64 + (p.x - 64) * direction, p.y};
        return Polygon(q, {{44, 36}, {90, 64}, {44, 92}}) - 7;
    };
    Sticker(c, arrow, Hex(Tomato));
    return c;
}

Canvas ArrowDownIcon() {
    Canvas c(128, 128);
    auto arrow = [](glm::vec2 p) { return Polygon(p, {{38, 46}, {90, 46}, {64, 86}}) - 7; };
    Sticker(c, arrow, Hex(Tomato));
    return c;
}

Canvas GearIcon() {
    Canvas c(128, 128);
    auto gear = [](glm::vec2 p) {
        glm::vec2 d = p - kMid;
        float a = std::atan2(d.y, d.x);
        float teeth = std::clamp(std::cos(a * 8) * 3.0f, -1.0f, 1.0f);  // eight flat-topped teeth
        // The radius swings between 50 and 34: at angle 0 the cosine term is clamped from 3 to 1,
        // a tooth; at 22.5 degrees it is -1, a gap. A whole number of teeth keeps the shape
        // unbroken where atan2 wraps.
        float r = 42 + 8 * teeth;
        return Subtract(glm::length(d) - r, Circle(p, kMid, 15));
    };
    Sticker(c, gear, Hex(Leaf));
    return c;
}

Canvas LinkIcon() {
    Canvas c(128, 128);
    auto link = [](glm::vec2 p) {
        auto loop = [&](glm::vec2 a, glm::vec2 b) { return Ring(Segment(p, a, b, 14), 9); };
        return Union(loop({40, 80}, {58, 62}), loop({70, 50}, {88, 32}));
    };
    auto bar = [](glm::vec2 p) { return Segment(p, {52, 70}, {76, 46}, 5); };
    Sticker(
        c, [&](glm::vec2 p) { return Union(link(p), bar(p)); }, Hex(Butter), Cocoa, false);
    return c;
}

Canvas ZoomIcon() {
    Canvas c(128, 128);
    auto lens = [](glm::vec2 p) { return Circle(p, {56, 54}, 30); };
    auto handle = [](glm::vec2 p) { return Segment(p, {80, 78}, {100, 98}, 9); };
    Sticker(
        c, [&](glm::vec2 p) { return Union(Ring(lens(p), 10), handle(p)); }, Hex(Tomato), Cocoa, false);
    // The ring is 10 px wide around radius 30, so + 5 fills up to its inner edge at 25. Painted
    // after the sticker, the glass covers the outline inside the ring.
    c.Fill([&](glm::vec2 p) { return lens(p) + 5; }, Hex(0xDDF2FF, 0.9f));
    c.Fill([](glm::vec2 p) { return Circle(p, {46, 44}, 8); }, Hex(White, 0.9f), 4);
    return c;
}

Canvas DishIcon() {
    Canvas c(128, 128);
    auto plate = [](glm::vec2 p) {
        glm::vec2 q = (p - glm::vec2(64, 70)) / glm::vec2(1, 0.55f);
        // Scaling back by 0.55 makes the distance exact up and down but too short sideways, so the
        // 6 px outline widens to about 11 px at the plate's left and right ends.
        return (glm::length(q) - 50) * 0.55f;
    };
    Sticker(c, plate, Hex(White), Cocoa, false);
    c.Fill(
        [](glm::vec2 p) {
            glm::vec2 q = (p - glm::vec2(64, 70)) / glm::vec2(1, 0.55f);
            return Ring((glm::length(q) - 34) * 0.55f, 3);
        },
        Hex(Tan));
    return c;
}

Canvas PlayIcon() {
    // The + 2 - 4 nets to 2 px of growth, which rounds the corners slightly.
    return BadgeIcon(Leaf, [](glm::vec2 p) { return Polygon(p, {{52, 38}, {92, 64}, {52, 90}}) + 2 - 4; });
}

Canvas HeartIcon() {
    Canvas c(128, 128);
    Sticker(
        c,
        [](glm::vec2 p) {
            return Heart(p, {64, 62}, 46);
        },
        Hex(Tomato));
    return c;
}

Canvas DoneIcon() {
    Canvas c(128, 128);
    auto check = [](glm::vec2 p) { return Check(p, 9); };
    // The same three layers as Sticker without gloss, written out, so a change to the shadow there
    // does not reach this icon.
    c.Fill([&](glm::vec2 p) { return check(p - glm::vec2(0, 5)) - kOutline; }, Hex(Cocoa, 0.22f), 8);
    c.Fill([&](glm::vec2 p) { return check(p) - kOutline; }, Hex(Cocoa));
    c.Fill(check, Hex(Leaf));
    return c;
}

Canvas DoorIcon() {
    Canvas c(128, 128);
    auto door = [](glm::vec2 p) { return RoundBox(p, {64, 66}, {30, 44}, 14); };
    Sticker(c, door, Hex(0xC98A5B), Cocoa, false);
    c.Fill([](glm::vec2 p) { return RoundBox(p, {64, 60}, {20, 30}, 8); }, Hex(0xB07446));
    c.Fill([](glm::vec2 p) { return Circle(p, {80, 70}, 5); }, Hex(Butter));
    return c;
}

// A snail: a shell with a spiral on a soft body; grey when slow motion is off.
Canvas SnailIcon(bool on) {
    Canvas c(128, 128);
    glm::vec4 shell = Hex(on ? Butter : Ash), body = Hex(on ? Leaf : AshDark);
    auto bodyShape = [](glm::vec2 p) {
        float base = Segment(p, {30, 90}, {100, 90}, 12);
        float neck = Segment(p, {94, 88}, {100, 60}, 10);
        float horns = Union(Segment(p, {96, 60}, {90, 36}, 3), Segment(p, {102, 60}, {110, 38}, 3));
        return Union(Union(base, neck), horns);
    };
    auto shellShape = [](glm::vec2 p) { return Circle(p, {58, 64}, 30); };
    Sticker(
        c, [&](glm::vec2 p) { return Union(bodyShape(p), shellShape(p)); }, body, Cocoa, false);
    c.Fill(shellShape, shell);
    c.Fill(
        [](glm::vec2 p) {
            // An Archimedean spiral drawn as a band around the centre.
            glm::vec2 d = p - glm::vec2(58, 64);
            float a = std::atan2(d.y, d.x) + 3.14159265f;
            float r = glm::length(d);
            // The distance from turn to the nearest whole number tells how far the closest arm is,
            // in steps of 20 px. A full circle of a moves an arm out by 2 pi * 3.2, about 20.1, so
            // the spiral joins up where atan2 wraps. Right of the centre a is pi, which puts an
            // arm at r 10.
            float turn = (r - a * 3.2f) / 20.0f;
            float band = std::abs(turn - std::round(turn)) * 20.0f - 2.5f;
            return r < 26 ? band : 100.0f;
        },
        Hex(Cocoa, 0.8f));
    c.Fill([](glm::vec2 p) { return Union(Circle(p, {90, 35}, 5), Circle(p, {110, 37}, 5)); }, Hex(Cocoa));
    if (on)
        c.FillClipped([](glm::vec2 p) { return Circle(p, {46, 48}, 10); }, shellShape, Hex(White, 0.5f), 8);
    return c;
}

Canvas ShareIcon() {
    Canvas c(128, 128);
    auto tray = [](glm::vec2 p) {
        float box = Ring(RoundBox(p, {64, 78}, {34, 26}, 10), 9);
        // Opens the tray's top edge from x 50 to 78 so that the 11 px shaft can pass through.
        return Subtract(box, RoundBox(p, {64, 50}, {14, 12}, 0));
    };
    auto arrow = [](glm::vec2 p) {
        return Union(Segment(p, {64, 80}, {64, 34}, 5.5f), Polygon(p, {{44, 42}, {64, 18}, {84, 42}}));
    };
    Sticker(
        c, [&](glm::vec2 p) { return Union(tray(p), arrow(p)); }, Hex(Leaf), Cocoa, false);
    return c;
}

}  // namespace

// The entries above the appended lists hold painters that run only when paint() is called, so main
// can print their names without painting. main also saves in this order and stops at the first
// failure.
std::vector<Art> AllArt() {
    std::vector<Art> art = {
        {"ui/panel.png", [] { return Panel(Cream, Tan, false); }},
        {"ui/panel_inset.png", [] { return Panel(CreamDeep, Tan, true); }},
        {"ui/button_red.png", [] { return Button(Tomato, TomatoDark, false); }},
        {"ui/button_red_pressed.png", [] { return Button(Tomato, TomatoDark, true); }},
        {"ui/button_yellow.png", [] { return Button(Butter, ButterDark, false); }},
        {"ui/button_yellow_pressed.png", [] { return Button(Butter, ButterDark, true); }},
        {"ui/button_green.png", [] { return Button(Leaf, LeafDark, false); }},
        {"ui/button_green_pressed.png", [] { return Button(Leaf, LeafDark, true); }},
        {"ui/button_cream.png", [] { return Button(Cream, Tan, false); }},
        {"ui/button_cream_pressed.png", [] { return Button(Cream, Tan, true); }},
        {"ui/button_disabled.png", [] { return Button(Ash, AshDark, false); }},
        {"ui/slider_track.png", [] { return SliderTrack(CreamDeep, true); }},
        {"ui/slider_fill.png", [] { return SliderTrack(Butter, false); }},
        {"ui/slider_handle.png", [] { return SliderHandle(); }},
        {"ui/blocker_flash.png", [] { return Plain(Hex(White)); }},
        {"ui/fader.png", [] { return Plain(Hex(White)); }},
        {"ui/pattern_dots.png", [] { return Dots(); }},
        {"ui/stripe_top.png", [] { return BannerStripe(true); }},
        {"ui/stripe_bottom.png", [] { return BannerStripe(false); }},
        {"ui/icon_star.png", [] { return StarIcon(true); }},
        {"ui/icon_star_empty.png", [] { return StarIcon(false); }},
        {"ui/icon_valid.png", [] { return BadgeIcon(Leaf, [](glm::vec2 p) { return Check(p, 8); }); }},
        {"ui/icon_invalid.png", [] { return BadgeIcon(Tomato, [](glm::vec2 p) { return Cross(p, 8); }); }},
        {"ui/icon_close.png",
         [] {
             // White, the default mark colour, would hardly show on cream.
             return BadgeIcon(
                 Cream, [](glm::vec2 p) { return Cross(p, 8); }, Cocoa);
         }},
        {"ui/icon_lock.png", [] { return LockIcon(); }},
        {"ui/icon_play.png", [] { return PlayIcon(); }},
        {"ui/icon_arrow_left.png", [] { return ArrowIcon(-1); }},
        {"ui/icon_arrow_right.png", [] { return ArrowIcon(1); }},
        {"ui/icon_arrow_down.png", [] { return ArrowDownIcon(); }},
        {"ui/icon_option.png", [] { return GearIcon(); }},
        {"ui/icon_link.png", [] { return LinkIcon(); }},
        {"ui/icon_zoom.png", [] { return ZoomIcon(); }},
        {"ui/icon_dish.png", [] { return DishIcon(); }},
        {"ui/icon_exit.png", [] { return DoorIcon(); }},
        {"ui/icon_slow_on.png", [] { return SnailIcon(true); }},
        {"ui/icon_slow_off.png", [] { return SnailIcon(false); }},
        {"ui/icon_heart.png", [] { return HeartIcon(); }},
        {"ui/icon_done.png", [] { return DoneIcon(); }},
        {"ui/icon_share.png", [] { return ShareIcon(); }},
    };
    // The temporary list lives until its loop ends, so its entries can be moved out instead of
    // copied.
    for (Art& a : StartupArt()) art.push_back(std::move(a));
    for (Art& a : AdArt()) art.push_back(std::move(a));
    for (Art& a : ScreenArt()) art.push_back(std::move(a));
    for (Art& a : PanelArt()) art.push_back(std::move(a));
    return art;
}

}  // namespace ui_art
