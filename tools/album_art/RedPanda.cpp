/*
 * Draws a red panda and a spatula by filling distance functions, which are negative inside a shape
 * and positive outside. Each pixel is carried into the figure's own frame, measured against
 * ellipses, segments and curves there, and the result is scaled back to pixels before it reaches
 * the canvas. Later fills cover earlier ones, so the order of the calls decides what lies in
 * front. The body goes down first and the arms in a second call, which lets a caller paint a held
 * object between the two.
 */
#include "RedPanda.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Lettering.h"
#include "Overlay.h"
#include "Palette.h"

namespace album_art {

using namespace ui_art;

namespace {

// His colours: rust fur lit from the upper left, dark brown limbs and belly, a cream face.
constexpr unsigned Rust = 0xC9582B;
constexpr unsigned RustLight = 0xE58550;
constexpr unsigned RustShade = 0xA5431F;
constexpr unsigned RustDeep = 0x74290F;  // outlines
constexpr unsigned Limb = 0x43271F;
constexpr unsigned LimbLight = 0x6A4436;
constexpr unsigned FaceWhite = 0xFFF8EE;
constexpr unsigned EarInner = 0x4C2A20;
constexpr unsigned TailRing = 0xEFB57A;
constexpr unsigned EyeDark = 0x2B1914;
constexpr unsigned Blush = 0xF78E84;
constexpr unsigned Wood = 0xD49A5E;
constexpr unsigned WoodDeep = 0x8A5530;

// Shapes in his own frame (units of the head's half width, y down, the head's centre at 0).
struct PandaFrame {
    // Held by reference, so the panda must outlive the frame and any shape built on it.
    const RedPanda& p;
    // The exact inverse of RedPanda::ToPicture: shift, turn back, then divide. With size 60 and no
    // tilt, a pixel 60 to the right of `at` becomes (1, 0).
    glm::vec2 Local(glm::vec2 pixel) const { return Turn(pixel - p.at, -p.tilt) / p.size; }
    // Keeps the evaluation cheap far from him.
    bool Far(glm::vec2 pixel) const { return glm::length(pixel - p.at) > p.size * 4.2f; }
};

float Head(glm::vec2 q) {
    // This ellipse's half width of 1 sets the unit of the frame; the cheeks blended on below reach
    // a little past it, to about 1.12.
    float d = Ellipse(q, {0, 0.02f}, {1.0f, 0.8f});
    // Fluffy cheeks.
    d = SmoothUnion(d, Ellipse(q, {-0.8f, 0.3f}, {0.33f, 0.26f}, -20), 0.14f);
    d = SmoothUnion(d, Ellipse(q, {0.8f, 0.3f}, {0.33f, 0.26f}, 20), 0.14f);
    return d;
}

// `side` is -1 or 1 and flips both the offset and the angle, so the two ears mirror each other.
float Ear(glm::vec2 q, float side) { return Ellipse(q, {0.68f * side, -0.66f}, {0.3f, 0.34f}, 30 * side); }
float EarInside(glm::vec2 q, float side) { return Ellipse(q, {0.66f * side, -0.6f}, {0.17f, 0.22f}, 30 * side); }

// Its top, at y 0.68, lies above the bottom of the head's ellipse at 0.82; the overlap leaves no
// gap at the neck.
float Body(glm::vec2 q) { return Ellipse(q, {0, 1.42f}, {0.7f, 0.74f}); }
// Reaches down to y 2.24, past the body's 2.16, so it has to be clipped to the body when painted.
float Chest(glm::vec2 q) { return Ellipse(q, {0, 1.78f}, {0.5f, 0.46f}); }
float Leg(glm::vec2 q, float side) { return Segment(q, {0.34f * side, 1.9f}, {0.38f * side, 2.22f}, 0.2f); }

// The line starts inside the body's ellipse, so the body, painted later, hides the root. The left
// tail is the same line with x negated.
std::vector<glm::vec2> TailLine(bool right) {
    const float s = right ? 1.0f : -1.0f;
    return Curve({0.35f * s, 1.95f}, {1.75f * s, 2.25f}, {1.62f * s, 0.8f}, 20);
}

// The tail's distance and how far along it a point lies (0 at the body, 1 at the tip).
float Tail(glm::vec2 q, const std::vector<glm::vec2>& line, float* along = nullptr) {
    float best = 1e9f, bestT = 0;
    float total = 0;
    // lengths[i] is the distance along the line up to point i. The leading 0 keeps its indices in
    // step with the points, and the total must be complete before the next loop divides by it.
    std::vector<float> lengths{0};
    for (size_t i = 1; i < line.size(); ++i) lengths.push_back(total += glm::length(line[i] - line[i - 1]));
    for (size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 a = line[i - 1], b = line[i], ba = b - a;
        // The nearest point on this segment, clamped to its ends. Neighbouring points must differ,
        // or the division is by zero.
        const float t = std::clamp(glm::dot(q - a, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        const float u = (lengths[i - 1] + t * (lengths[i] - lengths[i - 1])) / total;
        // Thick near the body, thicker in the middle (bushy), a rounded tip.
        const float r = 0.26f + 0.12f * std::sin(u * 3.1f);
        // The radius goes from 0.26 at the body to about 0.38 halfway and back to about 0.26 at
        // the tip. Because it varies, segments are compared after it is subtracted, not by
        // distance to the line alone.
        const float d = glm::length(q - (a + ba * t)) - r;
        if (d < best) best = d, bestT = u;
    }
    if (along) *along = bestT;
    return best;
}

// The paw's radius of 0.25 exceeds the arm's 0.2, so it swells at the end, with a small blend to
// soften the join.
float Arm(glm::vec2 q, glm::vec2 shoulder, glm::vec2 paw) {
    return SmoothUnion(Segment(q, shoulder, paw, 0.2f), Circle(q, paw, 0.25f), 0.06f);
}

glm::vec4 Lit(glm::vec2 q, glm::vec2 centre, float radius, unsigned light, unsigned base, unsigned shade) {
    // Light from the upper left: brightest there, deepening toward the lower right.
    const float t = glm::dot(q - centre, glm::normalize(glm::vec2(1, 1.2f))) / radius;
    // Both branches give the plain base colour at t = 0, so no seam shows. At t = 0.5 the colour
    // is 40% of the way to the shade, at -0.5 it is 45% of the way to the light.
    return t < 0 ? Mix(Hex(base), Hex(light), -t * 0.9f) : Mix(Hex(base), Hex(shade), t * 0.8f);
}

}  // namespace

glm::vec2 RedPanda::ToPicture(glm::vec2 local) const { return at + Turn(local * size, tilt); }

void PaintPandaBody(Canvas& c, const RedPanda& panda) {
    const PandaFrame f{panda};
    const float outline = 0.055f;
    const std::vector<glm::vec2> tailLine = TailLine(panda.tailRight);
    // Adapts a shape in his units to a distance in pixels, which is what lets softness and outline
    // widths be given in pixels. The shape is copied, so a temporary lambda may be passed; the
    // frame and the panda are referenced. Far pixels get a large positive distance, meaning
    // outside, without evaluating the shape.
    auto in = [&](auto shape) {
        return [&, shape](glm::vec2 p) { return f.Far(p) ? 1e3f : shape(f.Local(p)) * panda.size; };
    };
    // The arms are left out because PaintPandaArms gives them their own outline. A new part that
    // sticks out of the body must be added here or it will have neither outline nor shadow.
    auto silhouette = [&](glm::vec2 q) {
        float d = std::min(Head(q), std::min(Ear(q, -1), Ear(q, 1)));
        d = std::min(d, Body(q));
        d = std::min(d, std::min(Leg(q, -1), Leg(q, 1)));
        return std::min(d, Tail(q, tailLine));
    };
    // The shadow and the outline both read this one result. At size 60 the shadow is shifted 3.6
    // pixels right and 6 down.
    auto baked = Bake(in(silhouette), c.width(), c.height());
    // A soft shadow, then the outline all round.
    c.Fill([&](glm::vec2 p) { return (*baked)(p - glm::vec2(panda.size * 0.06f, panda.size * 0.1f)) - outline * panda.size; },
           Hex(palette::Cocoa, 0.28f), panda.size * 0.18f);
    // Subtracting from the distance grows the shape, by 3.3 pixels at size 60. The parts painted
    // next cover the middle and leave a rim, with no dark line where one part meets another.
    c.Fill([&](glm::vec2 p) { return (*baked)(p) - outline * panda.size; }, Hex(RustDeep));

    // The tail, ringed, behind everything else.
    c.FillWith(in([&](glm::vec2 q) { return Tail(q, tailLine); }), [&](glm::vec2 p) {
        float u = 0;
        const glm::vec2 q = f.Local(p);
        // Called for `u` alone; the distance was already used to choose the pixel.
        Tail(q, tailLine, &u);
        // Five periods run along the tail, and the last 45% of each is a ring: u = 0.35 gives
        // 1.75, fraction 0.75, a ring; u = 0.45 gives 2.25, fraction 0.25, rust. The first test
        // cuts most of the ring nearest the body.
        const bool ring = u > 0.18f && std::fmod(u * 5.0f, 1.0f) > 0.55f;
        glm::vec4 colour = ring ? Hex(TailRing) : Hex(Rust);
        // Comes after the ring test so that the dark tip wins over the last ring, which would
        // otherwise run from 0.91 to the end.
        if (u > 0.93f) colour = Hex(RustShade);
        // Rounder: lighter along the upper side.
        return Mix(colour, Hex(RustDeep), 0.0f);
    });
    // The negated distance selects what lies outside a copy of the tail moved up and toward the
    // body. Clipped to the tail itself, that leaves a soft dark crescent along its outer and lower
    // edge.
    c.FillClipped(in([&](glm::vec2 q) { return -Tail(q - glm::vec2(panda.tailRight ? -0.08f : 0.08f, -0.05f), tailLine); }),
                  in([&](glm::vec2 q) { return Tail(q, tailLine); }), Hex(RustDeep, 0.28f), panda.size * 0.08f);

    // Legs, then the body with its dark chest.
    for (float side : {-1.0f, 1.0f}) c.Fill(in([&](glm::vec2 q) { return Leg(q, side); }), Hex(Limb));
    // The centre repeats the one in Body; move both together or the light drifts off the shape.
    c.FillWith(in(Body), [&](glm::vec2 p) { return Lit(f.Local(p), {0, 1.42f}, 0.8f, RustLight, Rust, RustShade); });
    // His belly is dark, as his kind's is, fading up into the rust of his chest.
    c.FillClipped(in(Chest), in(Body), Hex(Limb, 0.92f), panda.size * 0.18f);

    // Ears: a white rim round a dark inside.
    for (float side : {-1.0f, 1.0f}) {
        // Painted before the head, which then covers the ears' lower ends.
        c.Fill(in([&](glm::vec2 q) { return Ear(q, side); }), Hex(FaceWhite));
        c.Fill(in([&](glm::vec2 q) { return EarInside(q, side); }), Hex(EarInner));
    }
    // The head, lit from the upper left.
    c.FillWith(in(Head), [&](glm::vec2 p) { return Lit(f.Local(p), {0, 0}, 1.0f, RustLight, Rust, RustShade); });

    // The white face: muzzle, cheeks and the spots over the eyes.
    auto face = [](glm::vec2 q) {
        float d = Ellipse(q, {0, 0.38f}, {0.4f, 0.29f});
        d = SmoothUnion(d, Ellipse(q, {-0.52f, 0.3f}, {0.32f, 0.25f}, 15), 0.12f);
        d = SmoothUnion(d, Ellipse(q, {0.52f, 0.3f}, {0.32f, 0.25f}, -15), 0.12f);
        return d;
    };
    c.FillClipped(in(face), in(Head), Hex(FaceWhite));
    for (float side : {-1.0f, 1.0f}) {
        // y runs down, so the negative value lifts the spots.
        const float raise = panda.face == RedPanda::Face::Surprised ? -0.08f : 0.0f;
        const float slant = panda.face == RedPanda::Face::Worried ? -25.0f : 12.0f;
        c.Fill(in([&](glm::vec2 q) { return Ellipse(q, {0.36f * side, -0.33f + raise}, {0.15f, 0.085f}, slant * side); }),
               Hex(FaceWhite));
        // The rust "tear marks" from under the eyes to the corners of the mouth.
        c.FillClipped(in([&](glm::vec2 q) { return Segment(q, {0.33f * side, 0.14f}, {0.27f * side, 0.34f}, 0.055f); }), in(face),
                      Hex(Rust, 0.6f), panda.size * 0.08f);
    }

    // Eyes.
    for (float side : {-1.0f, 1.0f}) {
        // The expressions share this centre, so moving it moves the eyes of each face alike.
        const glm::vec2 eye{0.36f * side, 0.02f};
        switch (panda.face) {
        case RedPanda::Face::Happy:
            // Closed in a smile: two arches.
            c.Fill(in([&](glm::vec2 q) { return Stroke(q, Curve(eye + glm::vec2(-0.12f, 0.03f), eye + glm::vec2(0, -0.14f), eye + glm::vec2(0.12f, 0.03f), 8), 0.035f); }),
                   Hex(EyeDark));
            break;
        case RedPanda::Face::Surprised:
            c.Fill(in([&](glm::vec2 q) { return Circle(q, eye, 0.125f); }), Hex(EyeDark));
            c.Fill(in([&](glm::vec2 q) { return Circle(q, eye + glm::vec2(-0.04f, -0.045f), 0.045f); }), Hex(0xFFFFFF));
            break;
        // Smile and Worried both land here; Worried differs in its brow spots, mouth and sweat
        // drop.
        default:
            c.Fill(in([&](glm::vec2 q) { return Ellipse(q, eye, {0.1f, 0.125f}); }), Hex(EyeDark));
            c.Fill(in([&](glm::vec2 q) { return Circle(q, eye + glm::vec2(-0.035f, -0.05f), 0.042f); }), Hex(0xFFFFFF));
            c.Fill(in([&](glm::vec2 q) { return Circle(q, eye + glm::vec2(0.035f, 0.05f), 0.018f); }), Hex(0xFFFFFF, 0.8f));
            break;
        }
        c.Fill(in([&](glm::vec2 q) { return Ellipse(q, {0.62f * side, 0.2f}, {0.13f, 0.075f}); }), Hex(Blush, 0.6f),
               panda.size * 0.05f);
    }
    // Nose and mouth.
    c.Fill(in([](glm::vec2 q) { return Polygon(q, {{-0.1f, 0.21f}, {0.1f, 0.21f}, {0, 0.31f}}) - 0.03f; }), Hex(EyeDark));
    c.Fill(in([](glm::vec2 q) { return Circle(q, {-0.03f, 0.22f}, 0.025f); }), Hex(0xFFFFFF, 0.6f));
    switch (panda.face) {
    case RedPanda::Face::Surprised:
        c.Fill(in([](glm::vec2 q) { return Ellipse(q, {0, 0.47f}, {0.07f, 0.09f}); }), Hex(EyeDark));
        break;
    case RedPanda::Face::Happy:
        // An open smile with a little tongue.
        c.Fill(in([](glm::vec2 q) { return Intersect(Ellipse(q, {0, 0.4f}, {0.15f, 0.14f}), 0.38f - q.y); }), Hex(EyeDark));
        // The tongue's circle starts at y 0.46 and the mouth ends at 0.54, so just its top shows.
        // The clip shape repeats the mouth above and must change with it; 0.38 - q.y is negative
        // below y 0.38, which cuts the mouth's top flat.
        c.FillClipped(in([](glm::vec2 q) { return Circle(q, {0, 0.56f}, 0.1f); }),
                      in([](glm::vec2 q) { return Intersect(Ellipse(q, {0, 0.4f}, {0.15f, 0.14f}), 0.38f - q.y); }), Hex(0xF06A6A));
        break;
    case RedPanda::Face::Worried:
        c.Fill(in([](glm::vec2 q) {
                   return Stroke(q, {{-0.13f, 0.46f}, {-0.06f, 0.41f}, {0, 0.45f}, {0.06f, 0.41f}, {0.13f, 0.46f}}, 0.025f);
               }),
               Hex(EyeDark));
        break;
    default:
        c.Fill(in([](glm::vec2 q) {
                   float d = Segment(q, {0, 0.3f}, {0, 0.36f}, 0.022f);
                   // Both curves start at (0, 0.36), where the short line from the nose ends, so
                   // the three strokes join.
                   d = std::min(d, Stroke(q, Curve({0, 0.36f}, {-0.06f, 0.44f}, {-0.13f, 0.38f}, 6), 0.024f));
                   return std::min(d, Stroke(q, Curve({0, 0.36f}, {0.06f, 0.44f}, {0.13f, 0.38f}, 6), 0.024f));
               }),
               Hex(EyeDark));
        break;
    }
    if (panda.face == RedPanda::Face::Worried) {
        // A drop of sweat by his brow.
        c.Fill(in([](glm::vec2 q) { return SmoothUnion(Circle(q, {1.0f, -0.2f}, 0.11f), Polygon(q, {{1.0f, -0.46f}, {0.91f, -0.24f}, {1.09f, -0.24f}}), 0.03f) - 0.04f; }),
               Hex(RustDeep));
        // The same drop without the extra 0.04, laid over the dark one so that a rim remains. It
        // needs its own outline because it is not in the silhouette.
        c.Fill(in([](glm::vec2 q) { return SmoothUnion(Circle(q, {1.0f, -0.2f}, 0.11f), Polygon(q, {{1.0f, -0.46f}, {0.91f, -0.24f}, {1.09f, -0.24f}}), 0.03f); }),
               Hex(0x9ED8F5));
        c.Fill(in([](glm::vec2 q) { return Circle(q, {0.97f, -0.23f}, 0.035f); }), Hex(0xFFFFFF));
    }
}

// Must follow PaintPandaBody, since the body's fills would otherwise cover the arms. The left arm
// is finished before the right begins, so the right lies on top where they cross.
void PaintPandaArms(Canvas& c, const RedPanda& panda) {
    const PandaFrame f{panda};
    auto in = [&](auto shape) {
        return [&, shape](glm::vec2 p) { return f.Far(p) ? 1e3f : shape(f.Local(p)) * panda.size; };
    };
    const float outline = 0.055f;
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec2 shoulder{0.5f * side, 1.08f};
        const glm::vec2 paw = side < 0 ? panda.leftPaw : panda.rightPaw;
        auto arm = [&](glm::vec2 q) { return Arm(q, shoulder, paw); };
        c.Fill(in([&](glm::vec2 q) { return arm(q) - outline; }), Hex(RustDeep));
        c.Fill(in(arm), Hex(Limb));
        // The offset is not mirrored by side: the light comes from the upper left for both paws.
        c.FillClipped(in([&](glm::vec2 q) { return Circle(q, paw + glm::vec2(-0.06f, -0.07f), 0.1f); }), in(arm),
                      Hex(LimbLight, 0.8f), panda.size * 0.08f);
        // Toe beans.
        for (float k : {-1.0f, 0.0f, 1.0f})
            c.Fill(in([&](glm::vec2 q) { return Circle(q, paw + glm::vec2(0.09f * k, 0.12f - 0.03f * std::abs(k)), 0.035f); }),
                   Hex(0x8C5A4A, 0.9f));
    }
}

void PaintSpatula(Canvas& c, glm::vec2 at, float degrees, float length) {
    // One unit here is the whole `length`, so the shapes below are fractions of it and each
    // distance is multiplied by `length` to return to pixels.
    auto local = [&](glm::vec2 p) { return Turn(p - at, -degrees) / length; };
    // Handle below, blade above (toward -y), the handle's middle at the origin.
    auto handle = [](glm::vec2 q) { return Segment(q, {0, 0.28f}, {0, -0.12f}, 0.045f); };
    auto blade = [](glm::vec2 q) {
        float d = RoundBox(q, {0, -0.36f}, {0.15f, 0.17f}, 0.06f);
        // A short neck that overlaps the handle's upper end and blends into the blade.
        d = SmoothUnion(d, RoundBox(q, {0, -0.16f}, {0.05f, 0.06f}, 0.03f), 0.05f);
        // Cuts three upright slots out of the blade.
        for (float x : {-0.07f, 0.0f, 0.07f}) d = Subtract(d, RoundBox(q, {x, -0.4f}, {0.016f, 0.1f}, 0.015f));
        return d;
    };
    auto all = [&](glm::vec2 p) {
        const glm::vec2 q = local(p);
        return std::min(handle(q), blade(q)) * length;
    };
    // Never thinner than 2 pixels: the minimum holds up to a length of 100, while a length of 200
    // gives 4.
    const float outline = std::max(2.0f, length * 0.02f);
    c.Fill([&](glm::vec2 p) { return all(p) - outline; }, Hex(WoodDeep));
    c.Fill([&](glm::vec2 p) { return handle(local(p)) * length; }, Hex(Wood));
    c.Fill([&](glm::vec2 p) { return blade(local(p)) * length; }, Hex(0xE9EEF2));
    // The blade moved right and down in its own frame and clipped to itself, which leaves a greyer
    // strip along its upper and left edges.
    c.FillClipped([&](glm::vec2 p) { return blade(local(p) - glm::vec2(0.03f, 0.03f)) * length; },
                  [&](glm::vec2 p) { return blade(local(p)) * length; }, Hex(0xFFFFFF), 2);
    c.Fill([&](glm::vec2 p) { return Circle(local(p), {0, 0.22f}, 0.018f) * length; }, Hex(WoodDeep));
}

}  // namespace album_art
