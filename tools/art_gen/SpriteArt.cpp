// Billboard sprites with straight alpha: the particles (smoke puff, star, oil splash, spin
// swirl, steam, the seasonings' grains), the two sizzle looks and the soft shadow blob. Particles the game
// tints (smoke, steam, spin) are painted near white so the particle colour decides their hue.
#include <cmath>
#include <vector>

#include "FoodPaint.h"
#include "Recipe.h"

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

// A puffy cloud of a few round lobes, soft at the edge and shaded underneath.
Image Smoke(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color light = Color::Hex("#ffffff"), shade = Color::Hex("#d6d3d0");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(2 * u - 1, 2 * v - 1);
        float d = SdCircle(q, {0.0f, 0.12f}, 0.5f);
        d = SmoothMin(d, SdCircle(q, {-0.42f, -0.15f}, 0.38f), 0.2f);
        d = SmoothMin(d, SdCircle(q, {0.42f, -0.12f}, 0.4f), 0.2f);
        d = SmoothMin(d, SdCircle(q, {0.05f, -0.32f}, 0.38f), 0.2f);
        d += 0.06f * noise.Fbm(u * 5, v * 5, 3);
        Color c = Mix(shade, light, SmoothStep(-0.45f, 0.5f, q.y - 0.3f * q.x));
        const float a = Fill(d + 0.04f, 0.06f) * 0.9f;
        return c.WithAlpha(a);
    });
    return img;
}

// A chubby yellow star with a warm outline and a highlight: the reward sparkle.
Image Star(const RecipeContext& ctx) {
    static const Color fill = Color::Hex("#ffd84d"), light = Color::Hex("#fff3a8"),
                       line = Color::Hex("#e8951f");
    Image img(ctx.width, ctx.height);
    const float aa = 1.5f / float(ctx.width);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(2 * u - 1, 2 * v - 1);
        const float d = SdStar(q, {0, -0.04f}, 0.92f, 0.45f, 5, 0.12f);
        const float inner = SdStar(q, {0, -0.04f}, 0.6f, 0.3f, 5, 0.1f);
        Color c = Mix(light, fill, SmoothStep(-0.3f, 0.1f, inner));
        c = Over(Gloss(u, v, {0.4f, 0.6f}, 0.07f, 0.04f, 0.6f, 0.9f), c);
        c = Mix(c, line, Stroke(d + 0.07f, 0.07f, aa * 2));
        return c.WithAlpha(Fill(d, aa * 2));
    });
    return img;
}

// Oil droplets thrown up and out from a landing, pale gold with a darker rim.
Image Splash(const RecipeContext& ctx) {
    static const Color drop = Color::Hex("#fff1b8"), line = Color::Hex("#e9b84c"),
                       shine = Color::Hex("#ffffff");
    Rng rng(ctx.seed);
    struct Drop {
        Vec2 a, b;
        float r;
    };
    std::vector<Drop> drops;
    constexpr int kDrops = 5;
    for (int k = 0; k < kDrops; ++k) {
        const float angle = kPi * (0.1f + 0.8f * (float(k) + rng.Range(0.3f, 0.7f)) / kDrops);
        const Vec2 dir(std::cos(angle), std::sin(angle));
        const float dist = rng.Range(0.55f, 0.8f);
        const float r = rng.Range(0.12f, 0.17f);
        drops.push_back({dir * (dist - 0.35f) + Vec2(0, -0.45f), dir * dist + Vec2(0, -0.45f), r});
    }
    Image img(ctx.width, ctx.height);
    const float aa = 1.5f / float(ctx.width);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(2 * u - 1, 2 * v - 1);
        Color c(0, 0, 0, 0);
        for (const Drop& dr : drops) {
            // A teardrop: round head at b, tapering tail toward a.
            const float head = SdCircle(q, dr.b, dr.r);
            const float tail = SdCapsule(q, dr.a, dr.b, dr.r * 0.3f);
            const float d = SmoothMin(head, tail, dr.r * 0.8f);
            Color dc = Mix(drop, line, Stroke(d + 0.025f, 0.025f, aa * 2));
            dc = Mix(dc, shine, Fill(SdCircle(q, dr.b + Vec2(-0.3f, 0.3f) * dr.r, dr.r * 0.3f), aa * 2));
            c = Over(dc.WithAlpha(Fill(d, aa * 2)), c);
        }
        return c;
    });
    return img;
}

// A swirl of two tapering arcs: the little whoosh shown when a food turns over.
Image Spin(const RecipeContext& ctx) {
    static const Color core = Color::Hex("#ffffff"), edge = Color::Hex("#cfeaff");
    Image img(ctx.width, ctx.height);
    const float aa = 1.5f / float(ctx.width);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(2 * u - 1, 2 * v - 1);
        const float r = q.Length();
        float angle = std::atan2(q.y, q.x);
        float best = 0;
        for (int arm = 0; arm < 2; ++arm) {
            // Along the arm, t runs 0 (thin tail) .. 1 (thick head); radius shrinks inward.
            float a = angle - float(arm) * kPi;
            a = a - 2 * kPi * std::floor(a / (2 * kPi));  // 0..2π
            const float t = a / (1.5f * kPi);
            if (t > 1.0f) continue;
            const float radius = 0.3f + 0.45f * t;
            const float width = 0.03f + 0.1f * t;
            const float d = std::fabs(r - radius) - width;
            best = std::fmax(best, Fill(d, aa * 2) * SmoothStep(0.0f, 0.25f, t));
        }
        const float glow = 1.0f - SmoothStep(0.0f, 0.12f, std::fabs(r - 0.55f));
        const Color c = Mix(edge, core, glow);
        return c.WithAlpha(best * 0.95f);
    });
    return img;
}

// A rising wisp of steam, an S curve fading at both ends (v = 0 its foot).
Image Steam(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const float centre =
            0.5f + 0.18f * std::sin(v * 2.2f * kPi + 0.4f) + 0.03f * noise.Fbm(v * 4, 0.3f, 2);
        const float width = 0.14f + 0.1f * v;
        const float d = std::fabs(u - centre) - width;
        const float body = Fill(d, 0.08f);
        const float ends = SmoothStep(0.0f, 0.2f, v) * (1.0f - SmoothStep(0.6f, 1.0f, v));
        const float puff = 0.75f + 0.25f * noise.Fbm(u * 3, v * 6, 2);
        return Color(1, 1, 1, 0.85f * body * ends * puff);
    });
    return img;
}

// The sizzle in oil: a pop of spattering droplets around a tiny four-point glint.
Image SizzleOil(const RecipeContext& ctx) {
    static const Color drop = Color::Hex("#fffbe6"), line = Color::Hex("#f2c14e");
    Rng rng(ctx.seed);
    std::vector<std::pair<Vec2, float>> drops;
    for (int k = 0; k < 5; ++k) {
        const float angle = 2 * kPi * (float(k) + rng.Range(0.0f, 0.5f)) / 5;
        const float dist = rng.Range(0.55f, 0.75f);
        drops.push_back({Vec2(std::cos(angle), std::sin(angle)) * dist, rng.Range(0.13f, 0.19f)});
    }
    Image img(ctx.width, ctx.height);
    const float aa = 1.5f / float(ctx.width);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(2 * u - 1, 2 * v - 1);
        Color c(0, 0, 0, 0);
        // The glint: a thin four-point star.
        const float glint = SdStar(q, {0, 0}, 0.5f, 0.14f, 4, 0.02f);
        c = Over(Mix(drop, line, Stroke(glint + 0.04f, 0.04f, aa * 2)).WithAlpha(Fill(glint, aa * 2)), c);
        for (const auto& [p, r] : drops) {
            const float d = SdCircle(q, p, r);
            c = Over(Mix(drop, line, Stroke(d + 0.045f, 0.045f, aa * 2)).WithAlpha(Fill(d, aa * 2)), c);
        }
        return c;
    });
    return img;
}

// The sizzle in the open flame: a little flicker of fire with sparks.
Image SizzleFire(const RecipeContext& ctx) {
    static const Color outer = Color::Hex("#ff7a3a"), mid = Color::Hex("#ffb347"),
                       core = Color::Hex("#fff1a8"), line = Color::Hex("#e0522a");
    Rng rng(ctx.seed);
    std::vector<std::pair<Vec2, float>> sparks;
    for (int k = 0; k < 4; ++k)
        sparks.push_back({Vec2(rng.Range(-0.7f, 0.7f), rng.Range(0.3f, 0.8f)), rng.Range(0.05f, 0.08f)});
    Image img(ctx.width, ctx.height);
    const float aa = 1.5f / float(ctx.width);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(2 * u - 1, 2 * v - 1);
        auto tongue = [&](float scale) {
            const float body = SdCircle(q, {0, -0.4f}, 0.42f * scale);
            const float tip = SdCapsule(q, {0, -0.4f}, {0.08f, -0.4f + 1.15f * scale}, 0.01f);
            return SmoothMin(body, tip, 0.4f * scale);
        };
        const float d = tongue(1.0f), inner = tongue(0.6f), heart = tongue(0.3f);
        Color c = Mix(outer, line, Stroke(d + 0.03f, 0.03f, aa * 2));
        c = Mix(c, mid, Fill(inner, aa * 3));
        c = Mix(c, core, Fill(heart, aa * 3));
        Color out = c.WithAlpha(Fill(d, aa * 2));
        for (const auto& [p, r] : sparks) {
            const float s = SdStar(q, p, r * 1.6f, r * 0.5f, 4, 0.0f);
            out = Over(mid.WithAlpha(Fill(s, aa * 2)), out);
        }
        return out;
    });
    return img;
}

// The seasonings' showers: one grain per particle. Salt is a white crystal, pepper a dark
// fleck, sauce a glossy brown drop.
Image Grain(const RecipeContext& ctx, const Color& fill, const Color& line, int corners, float gloss) {
    Image img(ctx.width, ctx.height);
    const float aa = 1.5f / float(ctx.width);
    img.ForEachUV([&](float u, float v) {
        const Vec2 q(2 * u - 1, 2 * v - 1);
        float d;
        if (corners > 0) {
            d = SdStar(Rotate(q, 0.3f), {0, 0}, 0.7f, 0.62f, corners, 0.08f);
        } else {
            d = SmoothMin(SdCircle(q, {0, -0.2f}, 0.55f), SdCapsule(q, {0, -0.2f}, {0, 0.7f}, 0.05f), 0.4f);
        }
        Color c = Mix(fill, line, Stroke(d + 0.08f, 0.08f, aa * 2));
        c = Over(Gloss(u, v, {0.4f, 0.45f}, 0.12f, 0.08f, 0.6f, gloss), c);
        return c.WithAlpha(Fill(d, aa * 2));
    });
    return img;
}
Image Salt(const RecipeContext& ctx) {
    return Grain(ctx, Color::Hex("#ffffff"), Color::Hex("#b9cde0"), 4, 0.0f);
}
Image Pepper(const RecipeContext& ctx) {
    return Grain(ctx, Color::Hex("#4a4440"), Color::Hex("#2a2624"), 5, 0.3f);
}
Image Sauce(const RecipeContext& ctx) {
    return Grain(ctx, Color::Hex("#8a4a24"), Color::Hex("#5a2c12"), 0, 0.8f);
}

// A soft round shadow: darkest in the middle, fading to nothing at the edge.
Image Shadow(const RecipeContext& ctx) {
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const float r = Vec2(2 * u - 1, 2 * v - 1).Length();
        const float a = 0.6f * (1.0f - SmoothStep(0.2f, 0.98f, r));
        return Color(0.12f, 0.1f, 0.14f, a);
    });
    return img;
}

}  // namespace

void AddSpriteRecipes(RecipeTable& table) {
    table["smoke"] = Smoke;
    table["star"] = Star;
    table["splash"] = Splash;
    table["spin"] = Spin;
    table["steam"] = Steam;
    table["sizzle_oil"] = SizzleOil;
    table["sizzle_fire"] = SizzleFire;
    table["shadow"] = Shadow;
    table["seasoning_salt"] = Salt;
    table["seasoning_pepper"] = Pepper;
    table["seasoning_sauce"] = Sauce;
}

}  // namespace art
