// The cookware: the iron pan and its wooden handle, the camping stove and its flame, the oil
// surface, the dish in its alternative looks and the garnishes that decorate it.
//
// Round things (pan, stove top, dishes) are painted from above: u, v = 0.5 + (x, z) / (2·R)
// with R the outer radius, so the round shape is inscribed in the square.
#include <cmath>
#include <vector>

#include "FoodPaint.h"
#include "Recipe.h"

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

// Polar position about the texture's centre: r = 1 on the inscribed circle.
struct Polar {
    float r, angle;
};
Polar PolarAt(float u, float v) {
    return {Vec2(2 * u - 1, 2 * v - 1).Length(), std::atan2(2 * v - 1, 2 * u - 1)};
}

// Light from the upper left: +1 for a surface turned toward it, -1 away.
float Facing(float angle) {
    return std::cos(angle - 0.75f * kPi);
}

// ---- Pan ----------------------------------------------------------------------------------

// The pan's inside from above. The flat bottom reaches 1/1.6 of the outer radius, then the
// wall curves up to the lip. Seasoned dark iron: a soft patina, faint lathe rings, the wall
// lit on the side that faces the light, a pale metal lip as its outline.
Image PanIron(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color iron = Color::Hex("#3d4049"), ironDeep = Color::Hex("#31343c"),
                       wall = Color::Hex("#474b55"), lip = Color::Hex("#9aa0ab"),
                       lipDark = Color::Hex("#5c616b");
    constexpr float floorEdge = 1.0f / 1.6f;
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Polar p = PolarAt(u, v);
        const float n = noise.Fbm(u * 6, v * 6, 4);
        Color c = Mix(iron, ironDeep, SmoothStep(-0.3f, 0.6f, n));
        c = Scale(c, 1.0f + 0.02f * std::sin(p.r * 140.0f));
        // A broad sheen on the floor, toward the light.
        const float sheen = 1.0f - SmoothStep(0.0f, 0.5f, Vec2(u - 0.4f, v - 0.6f).Length());
        c = Scale(c, 1.0f + 0.18f * sheen);
        // The wall: lighter, brighter on the far side that faces the light.
        const float wallT = SmoothStep(floorEdge - 0.04f, floorEdge + 0.06f, p.r);
        Color w = Scale(wall, 1.0f - 0.2f * Facing(p.angle) + 0.05f * n);
        c = Mix(c, w, wallT);
        // The lip: a pale metal line with a darker edge outside it.
        c = Mix(c, Mix(lip, lipDark, SmoothStep(0.2f, -0.8f, -Facing(p.angle))),
                Stroke(p.r - 0.955f, 0.025f, 0.012f));
        c = Mix(c, lipDark, SmoothStep(0.985f, 1.0f, p.r));
        return c;
    });
    return img;
}

// The pan's outside, wrapped once around (u) from the base (v = 0) to the lip (v = 1).
Image PanOutside(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color base = Color::Hex("#25272d"), top = Color::Hex("#3b3f48"), lip = Color::Hex("#8d939e");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const float n = noise.TiledFbm2(u, v, 16, 2, 3);
        Color c = Mix(base, top, SmoothStep(0.0f, 0.85f, v));
        c = Scale(c, 1.0f + 0.05f * n + 0.08f * std::cos(2 * kPi * u));
        c = Mix(c, lip, SmoothStep(0.86f, 0.93f, v));
        return c;
    });
    return img;
}

// The handle, wrapped around (v) along its length (u from the pan to the end): an iron
// bracket riveted to the pan, then warm wood with a grain and a hanging hole near the end.
Image PanHandle(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color wood = Color::Hex("#c38b55"), grain = Color::Hex("#94603a"),
                       iron = Color::Hex("#3d4049"), rivet = Color::Hex("#8a909b"),
                       hole = Color::Hex("#3a2414"), end = Color::Hex("#a87442");
    Image img(ctx.width, ctx.height);
    const float aspect = float(ctx.width) / float(ctx.height);
    img.ForEachUV([&](float u, float v) {
        const float wave = noise.TiledFbm2(u, v, 2, 2, 3);
        const float rings =
            std::sin((v * 5.0f + 0.6f * wave + 0.15f * noise.TiledFbm2(u, v, 8, 4, 2)) * 2 * kPi);
        Color c = Mix(wood, grain, 0.6f * SmoothStep(0.6f, 1.0f, rings));
        c = Scale(c, 1.0f + 0.06f * wave);
        // Shine along the top (v = 0.25) and shade underneath.
        const float top = std::fabs(v - 0.25f);
        c = Scale(c, 1.0f + 0.12f * (1.0f - SmoothStep(0.0f, 0.2f, top)) -
                         0.15f * (1.0f - SmoothStep(0.0f, 0.3f, std::fabs(v - 0.75f))));
        c = Mix(c, end, SmoothStep(0.94f, 0.99f, u));
        // The bracket with two rivets on top.
        const float bracket = 1.0f - SmoothStep(0.17f, 0.18f, u);
        Color b = Scale(iron, 1.0f + 0.2f * (1.0f - SmoothStep(0.0f, 0.25f, top)));
        for (float ru : {0.05f, 0.12f}) {
            const float d = Vec2((u - ru) * aspect, v - 0.25f).Length();
            b = Mix(b, rivet, Fill(d - 0.09f, 0.02f));
        }
        c = Mix(c, b, bracket);
        const float h = Vec2((u - 0.88f) * aspect, v - 0.25f).Length();
        c = Mix(c, hole, Fill(h - 0.1f, 0.02f));
        return c;
    });
    return img;
}

// ---- Stove --------------------------------------------------------------------------------

// The camping stove's top plate from above: mint enamel, a dark burner well with its cap and
// flame ports, and four pot supports.
Image StoveTop(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color enamel = Color::Hex("#86d3bd"), enamelEdge = Color::Hex("#5fb39d"),
                       well = Color::Hex("#2e3138"), cap = Color::Hex("#5a5e67"),
                       port = Color::Hex("#1e2025"), support = Color::Hex("#34373f"),
                       supportLit = Color::Hex("#575b65"), cream = Color::Hex("#fff4dc");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(2 * u - 1, 2 * v - 1);
        const Polar p = PolarAt(u, v);
        const float plate = SdRoundBox(q, {0, 0}, 0.98f, 0.98f, 0.25f);
        Color c = Mix(enamel, enamelEdge, SmoothStep(-0.12f, 0.0f, plate));
        c = Scale(c, 1.0f + 0.03f * noise.Fbm(u * 8, v * 8, 2) + 0.05f * (q.y - q.x) * 0.5f);
        c = Mix(c, cream, Stroke(plate + 0.06f, 0.012f, 0.01f) * 0.8f);
        c = Mix(c, well, Fill(p.r - 0.52f, 0.01f));
        c = Mix(c, Scale(well, 1.25f), Stroke(p.r - 0.52f, 0.02f, 0.01f));
        c = Mix(c, cap, Fill(p.r - 0.2f, 0.01f));
        for (int k = 0; k < 12; ++k) {
            const float a = 2 * kPi * float(k) / 12;
            c = Mix(c, port, Fill(SdCircle(q, {0.16f * std::cos(a), 0.16f * std::sin(a)}, 0.022f), 0.01f));
        }
        for (int k = 0; k < 4; ++k) {
            const float a = kPi * 0.25f + kPi * 0.5f * float(k);
            const Vec2 dir(std::cos(a), std::sin(a));
            const float d = SdCapsule(q, dir * 0.28f, dir * 0.7f, 0.045f);
            c = Mix(c, Mix(support, supportLit, 0.5f + 0.5f * Facing(a + kPi)), Fill(d, 0.012f));
        }
        return c;
    });
    return img;
}

// The stove's front: mint enamel body with a cream control panel and a knob (u across,
// v up). The sides use the same texture.
Image StoveBody(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color enamel = Color::Hex("#86d3bd"), dark = Color::Hex("#5fb39d"),
                       panel = Color::Hex("#fff4dc"), panelLine = Color::Hex("#e2cfae"),
                       knob = Color::Hex("#f2856d"), knobDark = Color::Hex("#c9614c"),
                       vent = Color::Hex("#3f8f7b");
    Image img(ctx.width, ctx.height);
    const float aspect = float(ctx.width) / float(ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(u * aspect, v);
        Color c = Mix(dark, enamel, SmoothStep(0.0f, 0.3f, v));
        c = Scale(c, 1.0f + 0.03f * noise.Fbm(u * 10, v * 5, 2));
        c = Mix(c, Scale(enamel, 1.12f), Stroke(v - 0.92f, 0.025f, 0.01f));
        const float pan = SdRoundBox(q, {0.72f * aspect, 0.5f}, 0.2f * aspect, 0.26f, 0.08f);
        c = Mix(c, panel, Fill(pan, 0.008f));
        c = Mix(c, panelLine, Stroke(pan, 0.012f, 0.008f));
        const Vec2 kc(0.72f * aspect, 0.5f);
        const float kd = SdCircle(q, kc, 0.15f);
        c = Mix(c, Mix(knob, knobDark, SmoothStep(-0.05f, 0.1f, (q - kc).Dot(Vec2(0.6f, -0.8f)))),
                Fill(kd, 0.008f));
        c = Mix(c, knobDark, Stroke(kd, 0.012f, 0.008f));
        c = Mix(c, panel, Fill(SdCapsule(q, kc, kc + Vec2(0.0f, 0.11f), 0.022f), 0.008f));
        for (int k = 0; k < 4; ++k) {
            const float x = (0.12f + 0.07f * float(k)) * aspect;
            c = Mix(c, vent, Fill(SdCapsule(q, {x, 0.32f}, {x, 0.68f}, 0.02f), 0.008f));
        }
        return c;
    });
    return img;
}

// One flame tongue, standing up (v = 0 its base): gas-blue at the root turning orange, a pale
// yellow core, a soft glow around it. Straight alpha; meant for additive or alpha blending.
Image Flame(const RecipeContext& ctx) {
    static const Color blue = Color::Hex("#4d8cff"), blueCore = Color::Hex("#a9d0ff"),
                       orange = Color::Hex("#ff8a3d"), yellow = Color::Hex("#ffd45c"),
                       core = Color::Hex("#fff6cf");
    Image img(ctx.width, ctx.height);
    const float aspect = float(ctx.width) / float(ctx.height);
    img.ForEachUV([&](float u, float v) {
        // A teardrop by its half width along the height: round at the root, a soft point on
        // top, leaning a touch as a flame does.
        auto tongue = [&](float scale, float lift) {
            const float t = (v - 0.05f - lift) / (0.9f * scale);
            if (t <= 0.0f || t >= 1.0f) return 1.0f;
            const float w = 0.17f * scale * std::pow(t, 0.45f) * std::pow(1.0f - t, 1.1f) / 0.393f;
            const float x = (u - 0.5f) * aspect - 0.025f * std::sin(t * 3.0f);
            return std::fabs(x) - w;
        };
        const float outer = tongue(1.0f, 0.0f), inner = tongue(0.55f, 0.04f);
        const float heat = SmoothStep(0.14f, 0.4f, v);  // 0 blue root, 1 orange body
        Color c = Mix(blue, orange, heat);
        c = Mix(c, yellow, SmoothStep(0.35f, 0.8f, v) * 0.55f);
        const Color inside = Mix(blueCore, core, SmoothStep(0.14f, 0.34f, v));
        c = Mix(c, inside, Fill(inner, 0.03f));
        const float a = Fill(outer, 0.012f);
        const float glow =
            0.25f * (1.0f - SmoothStep(0.0f, 0.04f, outer)) * (1.0f - SmoothStep(0.5f, 0.9f, v));
        return Color(c.r, c.g, c.b, std::fmax(a, glow));
    });
    return img;
}

// ---- Oil ----------------------------------------------------------------------------------

// The oil's surface: a thin golden film with glints. It tiles, and the game jumps its offset
// every frame, so the glints twinkle.
Image OilSurface(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color oil = Color::Hex("#f5c54f"), glint = Color::Hex("#fff8d6");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const float n = noise.TiledFbm(u, v, 4, 3);
        Color c = oil.WithAlpha(0.12f + 0.05f * n);
        const CellSample cell = Cells(u * 6, v * 6, ctx.seed, 6);
        if (cell.id < 0.3f) {
            const float spark = 1.0f - SmoothStep(0.02f, 0.06f + 0.04f * cell.id, cell.nearest);
            c = Over(glint.WithAlpha(0.9f * spark), c);
        }
        // A faint broad sheen that drifts as the offset jumps.
        const float sheen = SmoothStep(0.2f, 0.7f, noise.TiledFbm(u + 0.3f, v, 2, 2));
        c = Over(glint.WithAlpha(0.12f * sheen), c);
        return c;
    });
    return img;
}

// ---- Dish ---------------------------------------------------------------------------------

// Radius of the dish's flat well as a share of its outer radius (0.9 of 1.3).
constexpr float kWell = 0.9f / 1.3f;

struct DishStyle {
    Color well, rim, shade, line;
};

// The parts every plate shares: the well, the ring where it meets the rim, the rim shaded
// by its tilt, a gloss and a lip outline.
Color PlateBase(float u, float v, const DishStyle& s, float n) {
    const Polar p = PolarAt(u, v);
    Color c = Mix(s.well, s.rim, SmoothStep(kWell - 0.02f, kWell + 0.03f, p.r));
    c = Mix(c, s.shade, 0.6f * Stroke(p.r - kWell, 0.012f, 0.012f));
    const float rimT = SmoothStep(kWell, kWell + 0.05f, p.r);
    c = Scale(c, 1.0f + 0.03f * n - rimT * 0.06f * Facing(p.angle));
    c = Over(Gloss(u, v, {0.27f, 0.7f}, 0.14f, 0.035f, -0.78f, 0.5f * rimT), c);
    c = Mix(c, s.line, SmoothStep(0.965f, 0.99f, p.r));
    return c;
}

Image DishWhite(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    const DishStyle s{Color::Hex("#fbf8f1"), Color::Hex("#fffdf8"), Color::Hex("#ddd5c7"),
                      Color::Hex("#b9b1a3")};
    static const Color cobalt = Color::Hex("#6d8fd8");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Polar p = PolarAt(u, v);
        Color c = PlateBase(u, v, s, noise.Fbm(u * 5, v * 5, 2));
        c = Mix(c, cobalt, Stroke(p.r - 0.8f, 0.01f, 0.008f));
        c = Mix(c, cobalt, Stroke(p.r - 0.92f, 0.018f, 0.008f));
        return c;
    });
    return img;
}

Image DishFloral(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    const DishStyle s{Color::Hex("#fff1f2"), Color::Hex("#fde4e9"), Color::Hex("#e8c4cc"),
                      Color::Hex("#c995a2")};
    static const Color petal = Color::Hex("#f59ab1"), centre = Color::Hex("#ffd86b"),
                       leaf = Color::Hex("#8fcf86");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Polar p = PolarAt(u, v);
        const Vec2 q(2 * u - 1, 2 * v - 1);
        Color c = PlateBase(u, v, s, noise.Fbm(u * 5, v * 5, 2));
        constexpr int kFlowers = 8;
        // The nearest flower's position about the rim.
        const float step = 2 * kPi / kFlowers;
        const float a0 = std::round(p.angle / step) * step;
        const Vec2 f = Vec2(std::cos(a0), std::sin(a0)) * 0.85f;
        const Vec2 d = Rotate(q - f, -a0);
        // Two leaves between flowers.
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 l =
                Rotate(q - Vec2(std::cos(a0 + side * step * 0.5f), std::sin(a0 + side * step * 0.5f)) * 0.85f,
                       -(a0 + side * step * 0.5f) + 0.9f * side);
            c = Mix(c, leaf, Fill(SdEllipse(l, {0, 0}, 0.06f, 0.025f), 0.01f));
        }
        const float r = d.Length(), t = std::atan2(d.y, d.x);
        const float petals = r - 0.075f * (0.72f + 0.28f * std::cos(5 * t));
        c = Mix(c, petal, Fill(petals, 0.008f));
        c = Mix(c, Scale(petal, 0.85f), Stroke(petals, 0.006f, 0.006f));
        c = Mix(c, centre, Fill(r - 0.026f, 0.008f));
        return c;
    });
    return img;
}

Image DishWood(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color wood = Color::Hex("#e0ae72"), ring = Color::Hex("#c48d55"),
                       rim = Color::Hex("#c99358"), line = Color::Hex("#8c5a2e");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Polar p = PolarAt(u, v);
        const float n = noise.Fbm(u * 3, v * 3, 3);
        const float growth = std::sin((p.r * 9.0f + 0.5f * n) * 2 * kPi);
        Color c = Mix(wood, ring, 0.5f * SmoothStep(0.5f, 1.0f, growth));
        c = Mix(c, rim, SmoothStep(kWell, kWell + 0.05f, p.r));
        c = Mix(c, line, 0.5f * Stroke(p.r - kWell, 0.012f, 0.01f));
        c = Scale(c, 1.0f + 0.04f * n - 0.08f * SmoothStep(kWell, 1.0f, p.r) * Facing(p.angle));
        c = Mix(c, line, SmoothStep(0.965f, 0.99f, p.r));
        return c;
    });
    return img;
}

Image DishBlue(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    const DishStyle s{Color::Hex("#e6f4fb"), Color::Hex("#a9d7ef"), Color::Hex("#9cc4da"),
                      Color::Hex("#6f9fbf")};
    static const Color dot = Color::Hex("#ffffff");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Polar p = PolarAt(u, v);
        Color c = PlateBase(u, v, s, noise.Fbm(u * 5, v * 5, 2));
        constexpr int kDots = 16;
        const float step = 2 * kPi / kDots;
        for (int row = 0; row < 2; ++row) {
            const float offset = row == 0 ? 0.0f : step * 0.5f;
            const float a0 = std::round((p.angle - offset) / step) * step + offset;
            const float radius = row == 0 ? 0.8f : 0.9f;
            const Vec2 centre = Vec2(std::cos(a0), std::sin(a0)) * radius;
            c = Mix(c, dot, 0.9f * Fill(SdCircle(Vec2(2 * u - 1, 2 * v - 1), centre, 0.028f), 0.008f));
        }
        return c;
    });
    return img;
}

// ---- Dish parts (garnishes, straight alpha, seen from above) ------------------------------

Image Lettuce(const RecipeContext& ctx) {
    static const Color leaf = Color::Hex("#94d46c"), light = Color::Hex("#c8eea0"),
                       line = Color::Hex("#5fa948");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q = Rotate(Vec2(2 * u - 1, 2 * v - 1), -0.5f);
        const float t = std::atan2(q.y / 0.6f, q.x);
        const float frill = 1.0f + 0.07f * std::sin(14 * t) + 0.04f * std::sin(23 * t);
        const float d = SdEllipse(q, {0, 0}, 0.92f * frill, 0.58f * frill);
        Color c = Mix(light, leaf, SmoothStep(0.0f, 0.6f, std::fabs(q.y)));
        const float vein = std::fabs(q.y - 0.04f * q.x * q.x);
        c = Mix(c, light, 1.0f - SmoothStep(0.02f, 0.05f, vein));
        for (int k = -3; k <= 3; ++k) {
            const float x0 = 0.22f * float(k);
            const float side = std::fabs(q.y);
            const float rib = std::fabs(q.x - x0 - 0.5f * side);
            c = Mix(c, light, 0.6f * (1.0f - SmoothStep(0.01f, 0.03f, rib)) * SmoothStep(0.05f, 0.1f, side));
        }
        c = Mix(c, line, Stroke(d + 0.02f, 0.018f, 0.012f));
        return c.WithAlpha(Fill(d, 0.012f));
    });
    return img;
}

Image Tomato(const RecipeContext& ctx) {
    static const Color red = Color::Hex("#f4554f"), deep = Color::Hex("#d43b3b"),
                       line = Color::Hex("#a8282e"), calyx = Color::Hex("#5fae4a"),
                       calyxDark = Color::Hex("#3e8a35");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(2 * u - 1, 2 * v - 1);
        const float d = SdCircle(q, {0, 0}, 0.88f);
        Color c = Mix(red, deep, SmoothStep(0.2f, 0.9f, q.Length()));
        c = Over(Gloss(u, v, {0.36f, 0.64f}, 0.14f, 0.08f, 0.8f, 0.85f), c);
        c = Mix(c, line, Stroke(d + 0.03f, 0.03f, 0.015f));
        const float star = SdStar(q, {0.02f, 0.0f}, 0.38f, 0.12f, 5, 0.04f);
        c = Mix(c, calyx, Fill(star, 0.015f));
        c = Mix(c, calyxDark, Stroke(star, 0.02f, 0.012f));
        c = Mix(c, calyxDark, Fill(SdCircle(q, {0.02f, 0.0f}, 0.08f), 0.015f));
        return c.WithAlpha(Fill(d, 0.015f));
    });
    return img;
}

Image Parsley(const RecipeContext& ctx) {
    static const Color leaf = Color::Hex("#55b04c"), light = Color::Hex("#86d672"),
                       stem = Color::Hex("#7fbf5a"), line = Color::Hex("#2f7f35");
    Image img(ctx.width, ctx.height);
    Rng rng(ctx.seed);
    struct Blob {
        Vec2 c;
        float r;
    };
    std::vector<Blob> blobs;
    const Vec2 stemBase(0.15f, 0.12f);
    const Vec2 tips[3] = {{0.35f, 0.8f}, {0.7f, 0.72f}, {0.82f, 0.38f}};
    for (const Vec2& tip : tips)
        for (int k = 0; k < 5; ++k)
            blobs.push_back(
                {tip + Vec2(rng.Range(-0.1f, 0.1f), rng.Range(-0.1f, 0.1f)), rng.Range(0.06f, 0.09f)});
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(u, v);
        float d = 1e9f;
        for (const Blob& b : blobs) d = SmoothMin(d, SdCircle(q, b.c, b.r), 0.03f);
        float s = 1e9f;
        for (const Vec2& tip : tips) s = std::fmin(s, SdCapsule(q, stemBase, tip, 0.015f));
        Color c = stem.WithAlpha(Fill(s, 0.006f));
        Color l = Mix(light, leaf, SmoothStep(-0.06f, 0.0f, d));
        l = Mix(l, line, Stroke(d + 0.008f, 0.008f, 0.005f));
        c = Over(l.WithAlpha(Fill(d, 0.006f)), c);
        return c;
    });
    return img;
}

Image Lemon(const RecipeContext& ctx) {
    static const Color rind = Color::Hex("#ffd43f"), pith = Color::Hex("#fffbe6"),
                       pulp = Color::Hex("#fff09a"), pulpLight = Color::Hex("#fff8c8"),
                       line = Color::Hex("#e4ad22");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Polar p = PolarAt(u, v);
        const float d = p.r - 0.9f;
        Color c = rind;
        c = Mix(c, pith, Fill(p.r - 0.78f, 0.015f));
        // Eight segments separated by pith lines.
        const float step = 2 * kPi / 8;
        const float a = p.angle - std::round(p.angle / step) * step;
        const float sep = std::fabs(std::sin(a)) * p.r;
        Color seg = Mix(pulpLight, pulp, SmoothStep(0.1f, 0.6f, p.r));
        const float segT =
            Fill(p.r - 0.72f, 0.015f) * SmoothStep(0.02f, 0.04f, sep) * SmoothStep(0.06f, 0.1f, p.r);
        c = Mix(c, seg, segT);
        c = Mix(c, line, Stroke(d + 0.02f, 0.02f, 0.012f));
        return c.WithAlpha(Fill(d, 0.015f));
    });
    return img;
}

}  // namespace

void AddKitchenRecipes(RecipeTable& table) {
    table["pan_iron"] = PanIron;
    table["pan_outside"] = PanOutside;
    table["pan_handle"] = PanHandle;
    table["stove_top"] = StoveTop;
    table["stove_body"] = StoveBody;
    table["flame"] = Flame;
    table["oil_surface"] = OilSurface;
    table["dish_white"] = DishWhite;
    table["dish_floral"] = DishFloral;
    table["dish_wood"] = DishWood;
    table["dish_blue"] = DishBlue;
    table["dish_part_lettuce"] = Lettuce;
    table["dish_part_tomato"] = Tomato;
    table["dish_part_parsley"] = Parsley;
    table["dish_part_lemon"] = Lemon;
}

}  // namespace art
