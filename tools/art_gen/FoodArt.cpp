// The batter and dough foods and the egg: raw, cooked and burned looks of Egg (with its
// yolk decoration), Pancake, Toast and Gyoza. Each look fills the whole square: outside the
// outline the edge colour simply carries on, so an outline that wobbles past the inscribed
// shape (or a sampler that clamps) still shows the rim.
#include <cmath>

#include "FoodPaint.h"
#include "Recipe.h"

namespace art {

namespace {

FoodShape EggShape() {
    FoodShape s;
    s.sizeX = 1.0f;
    s.sizeZ = 0.9f;
    return s;
}
FoodShape Round(float size) {
    FoodShape s;
    s.sizeX = s.sizeZ = size;
    return s;
}
FoodShape ToastShape() {
    FoodShape s;
    s.squareness = 6;
    return s;
}
FoodShape GyozaShape() {
    FoodShape s;
    s.shape = "dome";
    s.sizeX = 0.7f;
    s.sizeZ = 0.4f;
    s.crimps = 7;
    return s;
}

// ---- Egg white ----------------------------------------------------------------------------

// Raw: a glossy, see-through white. The thin outer white lets the dark pan show through (a
// cool grey), the thick white around the yolk is milkier, and wet highlights sit on top.
Image EggRaw(const RecipeContext& ctx) {
    const FoodShape shape = ctx.Food("Egg", EggShape());
    const Noise noise(ctx.seed);
    static const Color milky = Color::Hex("#eef3ef"), clear = Color::Hex("#c3cdcc"),
                       edge = Color::Hex("#a4b0b2");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float n = noise.Fbm(p.x * 5, p.z * 5, 3);
        const float thick = SmoothStep(0.75f, 0.2f, Vec2(u - 0.56f, v - 0.45f).Length() * 1.6f + 0.08f * n);
        Color c = Mix(clear, milky, thick);
        c = Scale(c, FoodLight(u, v, p.rho) + 0.02f * n);
        c = WithOutline(c, edge, p.rho + 0.03f * n, 0.9f);
        c = Over(Gloss(u, v, {0.3f, 0.66f}, 0.13f, 0.05f, 0.6f, 0.85f), c);
        c = Over(Gloss(u, v, {0.24f, 0.52f}, 0.035f, 0.025f, 0.0f, 0.7f), c);
        c = Over(Gloss(u, v, {0.74f, 0.28f}, 0.07f, 0.025f, 0.5f, 0.45f), c);
        return c;
    });
    return img;
}

// Cooked: opaque white with soft ripples and a faint golden frill at the very edge.
Image EggCooked(const RecipeContext& ctx) {
    const FoodShape shape = ctx.Food("Egg", EggShape());
    const Noise noise(ctx.seed);
    static const Color white = Color::Hex("#fffdf7"), cream = Color::Hex("#f8efdc"),
                       frill = Color::Hex("#f1d597"), line = Color::Hex("#d9b476");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float n = noise.Fbm(p.x * 4, p.z * 4, 3);
        const float wave = noise.At(std::cos(p.angle) * 3, std::sin(p.angle) * 3);
        Color c = Mix(white, cream, SmoothStep(0.45f, 0.95f, p.rho + 0.06f * n));
        c = Mix(c, frill, SmoothStep(0.84f, 0.97f, p.rho + 0.04f * wave));
        c = Scale(c, FoodLight(u, v, p.rho) + 0.035f * n);
        c = WithOutline(c, line, p.rho + 0.02f * wave, 0.96f);
        c = Over(Gloss(u, v, {0.32f, 0.66f}, 0.12f, 0.05f, 0.6f, 0.35f), c);
        return c;
    });
    return img;
}

// Burned: the middle toasted to a pale tan, and toward the edge a crisp brown lace: golden
// brown strands around dark holes, darkest where it frays at the rim.
Image EggBurned(const RecipeContext& ctx) {
    const FoodShape shape = ctx.Food("Egg", EggShape());
    const Noise noise(ctx.seed);
    static const Color tan = Color::Hex("#f0d7a6"), spot = Color::Hex("#d9ac6c"),
                       strand = Color::Hex("#cf8c42"), strandDark = Color::Hex("#8a4f22"),
                       hole = Color::Hex("#4f2a14"), edge = Color::Hex("#3a1e0e");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float n = noise.Fbm(p.x * 4, p.z * 4, 4);
        Color centre = Mix(tan, spot, SmoothStep(0.2f, 0.7f, noise.Fbm(p.x * 7 + 5, p.z * 7, 3)));
        // Lace: irregular holes from thresholded noise, denser toward the rim.
        const float t = SmoothStep(0.55f, 0.85f, p.rho + 0.1f * n);
        const float lace = noise.Fbm(p.x * 16 + 9, p.z * 16, 3);
        const float holes = SmoothStep(0.35f - 0.4f * t, 0.5f - 0.4f * t, lace) * t;
        Color l = Mix(strand, strandDark, SmoothStep(0.7f, 1.0f, p.rho + 0.05f * n));
        l = Mix(l, hole, holes);
        l = Mix(l, edge, SmoothStep(0.95f, 1.05f, p.rho + 0.06f * n));
        Color c = Mix(centre, l, t);
        c = Scale(c, FoodLight(u, v, p.rho) + 0.04f * n);
        return c;
    });
    return img;
}

// ---- Yolk (the egg's decoration, a dome mapped from above) --------------------------------

Image YolkLook(const RecipeContext& ctx, const Color& centre, const Color& edge, const Color& line,
               float gloss, const Color& speckle, float speckles) {
    const Noise noise(ctx.seed);
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const float rho = Vec2(2 * u - 1, 2 * v - 1).Length();
        const float n = noise.Fbm(u * 6, v * 6, 3);
        Color c = Mix(centre, edge, SmoothStep(0.2f, 0.95f, rho + 0.05f * n));
        c = Mix(c, speckle, speckles * SmoothStep(0.15f, 0.5f, noise.Fbm(u * 14 + 3, v * 14, 3)));
        c = Scale(c, FoodLight(u, v, rho) + 0.03f * n);
        c = WithOutline(c, line, rho, 0.9f);
        c = Over(Gloss(u, v, {0.36f, 0.64f}, 0.16f, 0.1f, 0.7f, gloss), c);
        c = Over(Gloss(u, v, {0.64f, 0.34f}, 0.05f, 0.03f, 0.7f, gloss * 0.5f), c);
        return c;
    });
    return img;
}
Image YolkRaw(const RecipeContext& ctx) {
    return YolkLook(ctx, Color::Hex("#ffbc2a"), Color::Hex("#fb9d16"), Color::Hex("#e47d0e"), 0.9f,
                    Color::Hex("#ffbc2a"), 0);
}
Image YolkCooked(const RecipeContext& ctx) {
    return YolkLook(ctx, Color::Hex("#ffd86a"), Color::Hex("#f6c04a"), Color::Hex("#dc9c2a"), 0.25f,
                    Color::Hex("#fbe39a"), 0.5f);
}
Image YolkBurned(const RecipeContext& ctx) {
    return YolkLook(ctx, Color::Hex("#c98a34"), Color::Hex("#8a521e"), Color::Hex("#55300f"), 0.1f,
                    Color::Hex("#4a2a10"), 0.8f);
}

// ---- Pancake ------------------------------------------------------------------------------

// Raw: pale, wet batter with small bubbles rising to the surface.
Image PancakeRaw(const RecipeContext& ctx) {
    const FoodShape shape = ctx.Food("Pancake", Round(1.2f));
    const Noise noise(ctx.seed);
    static const Color batter = Color::Hex("#fcefc7"), deep = Color::Hex("#f3dea6"),
                       line = Color::Hex("#dcc07e"), bubble = Color::Hex("#e8cf8e");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float n = noise.Fbm(p.x * 3, p.z * 3, 3);
        Color c = Mix(batter, deep, SmoothStep(0.5f, 1.0f, p.rho) * 0.7f + 0.15f * n);
        const CellSample cell = Cells(p.x * 11, p.z * 11, ctx.seed);
        if (cell.id < 0.45f) {
            const float r = 0.12f + 0.12f * cell.id;
            const float ring = Stroke(cell.nearest - r, 0.05f, 0.03f);
            c = Mix(c, bubble, ring * 0.8f * (1.0f - SmoothStep(0.7f, 0.95f, p.rho)));
        }
        c = Scale(c, FoodLight(u, v, p.rho));
        c = WithOutline(c, line, p.rho, 0.94f);
        c = Over(Gloss(u, v, {0.33f, 0.67f}, 0.16f, 0.06f, 0.65f, 0.4f), c);
        return c;
    });
    return img;
}

// Cooked: golden brown, mottled as a pancake's face is, with the paler ring at its edge.
Image PancakeCooked(const RecipeContext& ctx) {
    const FoodShape shape = ctx.Food("Pancake", Round(1.2f));
    const Noise noise(ctx.seed);
    static const Color golden = Color::Hex("#d98f3e"), light = Color::Hex("#eeb764"),
                       ring = Color::Hex("#f5d28e"), line = Color::Hex("#b06a2a");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float mottle = noise.Fbm(p.x * 7, p.z * 7, 4);
        Color c = Mix(golden, light, SmoothStep(-0.2f, 0.5f, mottle));
        c = Mix(c, ring, SmoothStep(0.8f, 0.92f, p.rho + 0.03f * mottle));
        c = Scale(c, FoodLight(u, v, p.rho) + 0.03f * noise.Fbm(p.x * 20, p.z * 20, 2));
        c = WithOutline(c, line, p.rho, 0.95f);
        return c;
    });
    return img;
}

// Burned: charred dark brown with black patches and a few ashy flecks.
Image PancakeBurned(const RecipeContext& ctx) {
    const FoodShape shape = ctx.Food("Pancake", Round(1.2f));
    const Noise noise(ctx.seed);
    static const Color char1 = Color::Hex("#57331a"), black = Color::Hex("#2a180c"),
                       ash = Color::Hex("#7a6150"), line = Color::Hex("#1e110a");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float mottle = noise.Fbm(p.x * 6, p.z * 6, 4);
        Color c = Mix(char1, black, SmoothStep(-0.1f, 0.5f, mottle));
        c = Mix(c, ash, 0.6f * SmoothStep(0.55f, 0.8f, noise.Fbm(p.x * 24, p.z * 24, 2)));
        c = Scale(c, FoodLight(u, v, p.rho));
        c = WithOutline(c, line, p.rho, 0.95f);
        return c;
    });
    return img;
}

// ---- Toast --------------------------------------------------------------------------------

// The crumb's pores: small cells, darker inside, for all three looks.
float Pores(const FoodShape::Point& p, uint32_t seed) {
    // Cells squashed a little and of varied size, so the pores look torn rather than drilled.
    const CellSample cell = Cells(p.x * 20, p.z * 26, seed);
    const float size = 0.08f + 0.22f * cell.id;
    return (1.0f - SmoothStep(size * 0.4f, size, cell.nearest)) * (cell.id < 0.55f ? 1.0f : 0.0f);
}

Image ToastLook(const RecipeContext& ctx, const Color& crumb, const Color& pore, const Color& crust,
                const Color& crustEdge, const Color& line, float mottleAmount, const Color& mottle) {
    const FoodShape shape = ctx.Food("Toast", ToastShape());
    const Noise noise(ctx.seed);
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float n = noise.Fbm(p.x * 5, p.z * 5, 3);
        Color c = Mix(crumb, mottle, mottleAmount * SmoothStep(-0.3f, 0.6f, n));
        c = Mix(c, pore, 0.6f * Pores(p, ctx.seed));
        // The crust: a band inside the outline, darker at its inner edge like a real slice.
        const float crustT = SmoothStep(0.83f, 0.86f, p.rho);
        c = Mix(c, Mix(crustEdge, crust, SmoothStep(0.86f, 0.92f, p.rho)), crustT);
        c = Scale(c, FoodLight(u, v, p.rho * 0.9f) + 0.02f * n);
        c = WithOutline(c, line, p.rho, 0.96f);
        return c;
    });
    return img;
}
Image ToastRaw(const RecipeContext& ctx) {
    return ToastLook(ctx, Color::Hex("#fdf6e3"), Color::Hex("#eadbb6"), Color::Hex("#d6a05c"),
                     Color::Hex("#bd8342"), Color::Hex("#9a642f"), 0.2f, Color::Hex("#f5e8c8"));
}
Image ToastCooked(const RecipeContext& ctx) {
    return ToastLook(ctx, Color::Hex("#eab45e"), Color::Hex("#d0913f"), Color::Hex("#a8632a"),
                     Color::Hex("#8a4c1e"), Color::Hex("#6e3a18"), 0.55f, Color::Hex("#f3c97e"));
}
Image ToastBurned(const RecipeContext& ctx) {
    return ToastLook(ctx, Color::Hex("#43291a"), Color::Hex("#24150c"), Color::Hex("#24140b"),
                     Color::Hex("#1a0e07"), Color::Hex("#140b06"), 0.6f, Color::Hex("#5e4030"));
}

// ---- Gyoza --------------------------------------------------------------------------------

// The pleats: folds fanning out from the middle toward each crimp of the outline. Returns the
// fold's darkness: 1 on a crease, falling off to 0 between creases, and 0 near the middle.
float Pleats(const FoodShape& shape, const FoodShape::Point& p) {
    const int crimps = shape.crimps > 0 ? shape.crimps : 7;
    const float kPi = 3.14159265f;
    // Creases curl a little as they run out, as pinched dough does.
    float a = (p.angle + 0.4f * (p.rho - 0.5f)) * float(crimps) - kPi;
    a -= 2 * kPi * std::round(a / (2 * kPi));
    const float arc = std::fabs(a) / float(crimps) * p.rho;
    return (1.0f - SmoothStep(0.015f, 0.06f, arc)) * SmoothStep(0.45f, 0.75f, p.rho);
}

Image GyozaLook(const RecipeContext& ctx, const Color& body, const Color& fold, const Color& filling,
                float fillingAmount, const Color& blister, float blisters, const Color& line, float gloss) {
    const FoodShape shape = ctx.Food("Gyoza", GyozaShape());
    const Noise noise(ctx.seed);
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float n = noise.Fbm(p.x * 8, p.z * 8, 3);
        Color c = Mix(body, filling, fillingAmount * (1.0f - SmoothStep(0.2f, 0.7f, p.rho + 0.1f * n)));
        const CellSample cell = Cells(p.x * 30, p.z * 30, ctx.seed);
        c = Mix(c, blister, blisters * (1.0f - SmoothStep(0.1f, 0.35f, cell.nearest)) * cell.id);
        const float pleat = Pleats(shape, p);
        c = Mix(c, fold, 0.75f * pleat);
        c = Scale(c, FoodLight(u, v, p.rho) + 0.03f * n);
        c = WithOutline(c, line, p.rho, 0.9f);
        c = Over(Gloss(u, v, {0.36f, 0.64f}, 0.14f, 0.07f, 0.5f, gloss), c);
        return c;
    });
    return img;
}
Image GyozaRaw(const RecipeContext& ctx) {
    return GyozaLook(ctx, Color::Hex("#f8f3e6"), Color::Hex("#ddd0b6"), Color::Hex("#dfe3cf"), 0.6f,
                     Color::Hex("#f8f3e6"), 0, Color::Hex("#cdbd9c"), 0.35f);
}
Image GyozaCooked(const RecipeContext& ctx) {
    return GyozaLook(ctx, Color::Hex("#e6ab58"), Color::Hex("#b8742e"), Color::Hex("#d89a48"), 0.4f,
                     Color::Hex("#f6cf84"), 0.8f, Color::Hex("#9a5a22"), 0.25f);
}
Image GyozaBurned(const RecipeContext& ctx) {
    return GyozaLook(ctx, Color::Hex("#4f301a"), Color::Hex("#24150b"), Color::Hex("#3a2213"), 0.5f,
                     Color::Hex("#6e5040"), 0.5f, Color::Hex("#1c0f07"), 0.1f);
}

}  // namespace

void AddFoodRecipes(RecipeTable& table) {
    table["egg_raw"] = EggRaw;
    table["egg_cooked"] = EggCooked;
    table["egg_burned"] = EggBurned;
    table["yolk_raw"] = YolkRaw;
    table["yolk_cooked"] = YolkCooked;
    table["yolk_burned"] = YolkBurned;
    table["pancake_raw"] = PancakeRaw;
    table["pancake_cooked"] = PancakeCooked;
    table["pancake_burned"] = PancakeBurned;
    table["toast_raw"] = ToastRaw;
    table["toast_cooked"] = ToastCooked;
    table["toast_burned"] = ToastBurned;
    table["gyoza_raw"] = GyozaRaw;
    table["gyoza_cooked"] = GyozaCooked;
    table["gyoza_burned"] = GyozaBurned;
}

}  // namespace art
