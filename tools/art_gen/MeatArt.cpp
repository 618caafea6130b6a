// Meat and fish: raw, cooked and burned looks of Bacon, Steak, FishFillet and Sausage.
// Features are laid out in the food's world units (FoodShape::Point), so a long strip of
// bacon is not stretched by its square texture.
#include <cmath>

#include "FoodPaint.h"
#include "Recipe.h"

namespace art {

namespace {

FoodShape Slab(float x, float z, float squareness) {
    FoodShape s;
    s.sizeX = x;
    s.sizeZ = z;
    s.squareness = squareness;
    return s;
}
FoodShape SausageShape() {
    FoodShape s;
    s.shape = "capsule";
    s.sizeX = 0.9f;
    s.sizeZ = s.thickness = 0.24f;
    return s;
}

// 1 inside a band of half width w about c, falling off smoothly.
float Band(float q, float c, float w) {
    return 1.0f - SmoothStep(w * 0.6f, w, std::fabs(q - c));
}

// ---- Bacon --------------------------------------------------------------------------------

struct BaconColors {
    Color meat, meatDark, fat, line;
    float crisp;  // dark crispy spots over the meat
};

Image BaconLook(const RecipeContext& ctx, const BaconColors& k) {
    const FoodShape shape = ctx.Food("Bacon", Slab(1.5f, 0.4f, 4));
    const Noise noise(ctx.seed);
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        // Layers run along the strip and wave gently across it.
        const float q = v + 0.07f * noise.Fbm(p.x * 2.5f, 0.5f, 3);
        const float fat =
            std::fmax(Band(q, 0.04f, 0.14f), std::fmax(Band(q, 0.5f, 0.07f), Band(q, 0.96f, 0.1f)));
        const float n = noise.Fbm(p.x * 9, p.z * 9, 3);
        Color meat = Mix(k.meat, k.meatDark, SmoothStep(-0.3f, 0.6f, n));
        meat = Mix(meat, k.meatDark, k.crisp * SmoothStep(0.2f, 0.5f, noise.Fbm(p.x * 16 + 4, p.z * 16, 2)));
        Color c = Mix(meat, k.fat, fat);
        c = Scale(c, FoodLight(u, v, p.rho * 0.8f) + 0.03f * n);
        c = WithOutline(c, k.line, p.rho, 0.93f);
        return c;
    });
    return img;
}
Image BaconRaw(const RecipeContext& ctx) {
    return BaconLook(
        ctx, {Color::Hex("#f2878b"), Color::Hex("#e56f78"), Color::Hex("#fff0e4"), Color::Hex("#d0626a"), 0});
}
Image BaconCooked(const RecipeContext& ctx) {
    return BaconLook(ctx, {Color::Hex("#bf5233"), Color::Hex("#9a3a22"), Color::Hex("#f4c47c"),
                           Color::Hex("#7a2c16"), 0.5f});
}
Image BaconBurned(const RecipeContext& ctx) {
    return BaconLook(ctx, {Color::Hex("#3e1c10"), Color::Hex("#26110a"), Color::Hex("#6b4424"),
                           Color::Hex("#1a0c06"), 0.6f});
}

// ---- Steak --------------------------------------------------------------------------------

struct SteakColors {
    Color meat, meatDark, marbling, fat, line;
    float marblingAmount;
};

Image SteakLook(const RecipeContext& ctx, const SteakColors& k) {
    const FoodShape shape = ctx.Food("Steak", Slab(1.1f, 0.8f, 2.5f));
    const Noise noise(ctx.seed);
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float n = noise.Fbm(p.x * 5, p.z * 5, 4);
        Color c = Mix(k.meat, k.meatDark, SmoothStep(-0.4f, 0.7f, n));
        // Marbling: fine flecks of fat, gathered in a few streaks.
        const float streak = SmoothStep(0.0f, 0.5f, noise.Fbm(p.x * 3 + 11, p.z * 3, 2));
        const float fleck = SmoothStep(0.25f, 0.45f, noise.Fbm(p.x * 18 + 3, p.z * 18, 2));
        c = Mix(c, k.marbling, k.marblingAmount * fleck * (0.35f + 0.65f * streak));
        // The fat cap along the far edge, with a wavy inner boundary.
        const float cap =
            SmoothStep(0.8f, 0.84f, p.rho + 0.05f * noise.Fbm(p.x * 6, 1.5f, 2)) * SmoothStep(0.6f, 0.8f, v);
        c = Mix(c, k.fat, cap);
        c = Scale(c, FoodLight(u, v, p.rho) + 0.03f * n);
        c = WithOutline(c, k.line, p.rho, 0.94f);
        return c;
    });
    return img;
}
Image SteakRaw(const RecipeContext& ctx) {
    return SteakLook(ctx, {Color::Hex("#d9485a"), Color::Hex("#c03549"), Color::Hex("#f6b9bd"),
                           Color::Hex("#fbe6da"), Color::Hex("#9e2c3c"), 0.8f});
}
Image SteakCooked(const RecipeContext& ctx) {
    return SteakLook(ctx, {Color::Hex("#8f4a2a"), Color::Hex("#6e351d"), Color::Hex("#b06a3c"),
                           Color::Hex("#e6b572"), Color::Hex("#4f2412"), 0.5f});
}
Image SteakBurned(const RecipeContext& ctx) {
    return SteakLook(ctx, {Color::Hex("#30190e"), Color::Hex("#1c0e07"), Color::Hex("#4a3020"),
                           Color::Hex("#4e3520"), Color::Hex("#120904"), 0.4f});
}

// ---- Fish fillet --------------------------------------------------------------------------

struct FishColors {
    Color flesh, fleshDeep, flake, edge, line;
    float flakeAmount, gloss;
};

Image FishLook(const RecipeContext& ctx, const FishColors& k) {
    const FoodShape shape = ctx.Food("FishFillet", Slab(1.3f, 0.55f, 2.2f));
    const Noise noise(ctx.seed);
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float n = noise.Fbm(p.x * 6, p.z * 6, 3);
        // The thick back along the middle is deeper in colour than the thin belly edge.
        Color c = Mix(k.fleshDeep, k.flesh, SmoothStep(0.1f, 0.8f, std::fabs(2 * v - 1) + 0.1f * n));
        // Flakes: chevrons across the fillet, pointing toward the head (-x).
        const float s = (p.x / shape.sizeX) * 8.0f + 2.2f * std::fabs(p.z / shape.sizeZ) + 0.15f * n;
        const float line = std::fabs(s - std::round(s));
        c = Mix(c, k.flake,
                k.flakeAmount * (1.0f - SmoothStep(0.04f, 0.12f, line)) * SmoothStep(0.95f, 0.6f, p.rho));
        c = Mix(c, k.edge, SmoothStep(0.8f, 0.95f, p.rho + 0.04f * n));
        c = Scale(c, FoodLight(u, v, p.rho) + 0.03f * n);
        c = WithOutline(c, k.line, p.rho, 0.95f);
        c = Over(Gloss(u, v, {0.34f, 0.66f}, 0.14f, 0.05f, 0.3f, k.gloss), c);
        return c;
    });
    return img;
}
Image FishRaw(const RecipeContext& ctx) {
    return FishLook(ctx, {Color::Hex("#f9b39a"), Color::Hex("#f2917a"), Color::Hex("#fde3d6"),
                          Color::Hex("#f7a88f"), Color::Hex("#d9765f"), 0.8f, 0.6f});
}
Image FishCooked(const RecipeContext& ctx) {
    return FishLook(ctx, {Color::Hex("#fbefdd"), Color::Hex("#f3dcbf"), Color::Hex("#e2c59e"),
                          Color::Hex("#ebbd7a"), Color::Hex("#c38a4a"), 0.7f, 0.15f});
}
Image FishBurned(const RecipeContext& ctx) {
    return FishLook(ctx, {Color::Hex("#5a3b24"), Color::Hex("#43291a"), Color::Hex("#2a1a10"),
                          Color::Hex("#2a170c"), Color::Hex("#180c06"), 0.6f, 0.05f});
}

// ---- Sausage ------------------------------------------------------------------------------

struct SausageColors {
    Color skin, skinDark, speckle, tip, shine;
    float speckles, browned, shineAmount;
};

// Wrapped around the capsule: u along the length, v once around, so all noise tiles in v.
// v = 0.25 is the top of a sausage lying on the pan, where the shine runs.
Image SausageLook(const RecipeContext& ctx, const SausageColors& k) {
    const FoodShape shape = ctx.Food("Sausage", SausageShape());
    const Noise noise(ctx.seed);
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const FoodShape::Point p = shape.At(u, v);
        const float n = noise.TiledFbm(u, v, 4, 3);
        Color c = Mix(k.skin, k.skinDark, k.browned * SmoothStep(-0.2f, 0.6f, n) + 0.15f * n);
        const CellSample cell = Cells(u * 16, v * 16, ctx.seed, 16);
        c = Mix(c, k.speckle,
                k.speckles * (1.0f - SmoothStep(0.08f, 0.16f, cell.nearest)) * (cell.id < 0.5f));
        // Tied tips: darker toward both ends.
        c = Mix(c, k.tip, SmoothStep(0.82f, 1.0f, p.rho));
        // A soft shine along the top.
        const float around = std::fabs(v - 0.3f);
        const float shine = (1.0f - SmoothStep(0.0f, 0.07f, std::fmin(around, 1.0f - around))) *
                            (1.0f - SmoothStep(0.6f, 0.85f, p.rho));
        c = Mix(c, k.shine, k.shineAmount * shine);
        // Shade the underside (v around 0.75) a little.
        const float under = std::fabs(v - 0.75f);
        c = Scale(c, 1.0f - 0.12f * (1.0f - SmoothStep(0.0f, 0.3f, under)));
        return c;
    });
    return img;
}
Image SausageRaw(const RecipeContext& ctx) {
    return SausageLook(ctx, {Color::Hex("#f4a7a0"), Color::Hex("#e98d88"), Color::Hex("#fcdcd4"),
                             Color::Hex("#d77b78"), Color::Hex("#fff1ee"), 0.9f, 0.3f, 0.5f});
}
Image SausageCooked(const RecipeContext& ctx) {
    return SausageLook(ctx, {Color::Hex("#c0593a"), Color::Hex("#8e3b23"), Color::Hex("#d77a52"),
                             Color::Hex("#7a2f1a"), Color::Hex("#f5b890"), 0.3f, 0.7f, 0.6f});
}
Image SausageBurned(const RecipeContext& ctx) {
    return SausageLook(ctx, {Color::Hex("#3c1e12"), Color::Hex("#1e0e07"), Color::Hex("#5a3a2a"),
                             Color::Hex("#160a05"), Color::Hex("#6e5248"), 0.3f, 0.8f, 0.25f});
}

}  // namespace

void AddMeatRecipes(RecipeTable& table) {
    table["bacon_raw"] = BaconRaw;
    table["bacon_cooked"] = BaconCooked;
    table["bacon_burned"] = BaconBurned;
    table["steak_raw"] = SteakRaw;
    table["steak_cooked"] = SteakCooked;
    table["steak_burned"] = SteakBurned;
    table["fish_fillet_raw"] = FishRaw;
    table["fish_fillet_cooked"] = FishCooked;
    table["fish_fillet_burned"] = FishBurned;
    table["sausage_raw"] = SausageRaw;
    table["sausage_cooked"] = SausageCooked;
    table["sausage_burned"] = SausageBurned;
}

}  // namespace art
