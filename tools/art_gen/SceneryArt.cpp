// The scenery: he cooks outdoors, at a garden table on a lawn. The ground and table
// textures tile both ways; the backdrop layers tile across (u) and stack from far to near:
// sky, hills, trees, the garden fence with its flower bed.
#include <cmath>
#include <vector>

#include "FoodPaint.h"
#include "Recipe.h"

namespace art {

namespace {

constexpr float kPi = 3.14159265f;

// Signed horizontal distance on a wrapping strip: the shortest way from a to b in u.
float WrapDelta(float a, float b) {
    // Removing whole turns leaves -0.5 to 0.5: a = 0.95 and b = 0.05 give 0.9 - 1 = -0.1. A shape
    // near one edge therefore continues across the other.
    float d = a - b;
    return d - std::round(d);
}

// ---- Ground and table ---------------------------------------------------------------------

Image GroundGrass(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color grass = Color::Hex("#8fd06f"), dark = Color::Hex("#78bf5e"),
                       light = Color::Hex("#a9df85"), white = Color::Hex("#fffbf0"),
                       yellow = Color::Hex("#ffe07a"), centre = Color::Hex("#f4b844");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        const float n = noise.TiledFbm(u, v, 4, 4);
        Color c = Mix(dark, light, SmoothStep(-0.5f, 0.5f, n));
        // Pulling the result 40% towards the base green softens the contrast of the noise.
        c = Mix(c, grass, 0.4f);
        // Tufts: little darker crescents.
        const CellSample tuft = Cells(u * 24, v * 24, ctx.seed, 24);
        // The id comparison counts as 0 or 1, so about half of the cells show a tuft.
        c = Mix(c, dark, 0.5f * (1.0f - SmoothStep(0.05f, 0.2f, tuft.nearest)) * (tuft.id < 0.5f));
        // A few daisies and buttercups.
        const CellSample flower = Cells(u * 8, v * 8, ctx.seed + 7, 8);
        // One id both thins and colours the flowers: below 0.18 is white, 0.18 to 0.3 yellow, the
        // rest bare. The shifted seed keeps flowers from sharing the tufts' pattern.
        if (flower.id < 0.3f) {
            const Color petal = flower.id < 0.18f ? white : yellow;
            c = Mix(c, petal, Fill(flower.nearest - 0.07f, 0.02f));
            c = Mix(c, centre, Fill(flower.nearest - 0.025f, 0.015f));
        }
        return c;
    });
    return img;
}

// The garden table's top: four light planks running across (u), with narrow gaps.
Image TableWood(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color wood = Color::Hex("#e2b27a"), grain = Color::Hex("#c99560"),
                       gap = Color::Hex("#7c5436"), edge = Color::Hex("#f0c995");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        constexpr int kPlanks = 4;
        const float pv = v * kPlanks;
        // At v = 0.6, pv is 2.4: plank 2, with f = 0.4 of the way across it.
        const int plank = int(std::floor(pv));
        const float f = pv - float(plank);
        // A fresh generator seeded by plank number gives each pixel of a plank the same tone, from
        // 0.94 to 1.04, whatever order pixels are painted in.
        const float tone = 0.94f + 0.1f * Rng(ctx.seed * 31u + uint32_t(plank)).Value();
        // Few periods along u and more across v stretch the noise along the grain.
        const float wave = noise.TiledFbm2(u, v, 2, 8, 3);
        // Three grain waves per plank, bent by the noise. The plank term shifts the phase so that
        // neighbours differ; the jump between them falls under the gap.
        const float lines = std::sin((f * 3.0f + 0.8f * wave + 0.2f * float(plank)) * 2 * kPi);
        Color c = Mix(wood, grain, 0.55f * SmoothStep(0.5f, 1.0f, lines));
        c = Scale(c, tone + 0.04f * noise.TiledFbm2(u, v, 16, 32, 2));
        c = Mix(c, edge, 1.0f - SmoothStep(0.04f, 0.1f, f));
        // Mixed after the highlight so that it covers the part nearest the border. Taking the
        // nearer side puts half a gap on each plank, which also joins up where v wraps.
        c = Mix(c, gap, 1.0f - SmoothStep(0.0f, 0.035f, std::fmin(f, 1.0f - f)));
        return c;
    });
    return img;
}

// A gingham cloth for the table, soft strawberry and cream.
Image TableCloth(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color cream = Color::Hex("#fff6ea"), pink = Color::Hex("#f5a3a3"),
                       red = Color::Hex("#ec7f83");
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        // A whole number of checks makes the pattern meet itself at the texture's edges.
        constexpr float kChecks = 8;
        // 1 over the second half of each check, with soft edges at both ends.
        auto stripe = [](float x) {
            const float f = x - std::floor(x);
            // The second step fades to 0 just as f wraps from 1 to 0, so the next check starts
            // without a jump.
            return SmoothStep(0.47f, 0.53f, f) * (1.0f - SmoothStep(0.97f, 1.0f, f));
        };
        const float a = stripe(u * kChecks), b = stripe(v * kChecks);
        Color c = Mix(cream, pink, std::fmax(a, b));
        // The maximum above is high where either stripe runs, the product only where both cross,
        // which gives gingham its darker squares.
        c = Mix(c, red, a * b);
        // One pixel advances each phase by pi, so the weave flips sign from pixel to pixel at any
        // texture size. It joins up across the edges when width and height are even.
        const float weave =
            0.03f * std::sin(u * float(ctx.width) * kPi) * std::sin(v * float(ctx.height) * kPi);
        c = Scale(c, 1.0f + weave + 0.02f * noise.TiledFbm(u, v, 8, 2));
        return c;
    });
    return img;
}

// ---- Backdrop -----------------------------------------------------------------------------

// One puffy cloud: a few bumps on a flat base, in backdrop coordinates (u scaled by aspect).
struct Cloud {
    // u is a plain texture coordinate; the aspect is applied later, when distances are measured. A
    // size of 1 gives a largest puff of radius 0.13 in texture heights.
    float u, v, size;
};

Image BackdropSky(const RecipeContext& ctx) {
    static const Color top = Color::Hex("#7ec9f0"), horizon = Color::Hex("#dcf2f5"),
                       cloud = Color::Hex("#ffffff"), cloudShade = Color::Hex("#dbe9f4");
    Rng rng(ctx.seed);
    std::vector<Cloud> clouds;
    // One cloud per fifth of the strip: k = 2 lands between u = 0.42 and 0.54, so they cannot
    // bunch up. Braced values are evaluated left to right, fixing the draw order as u, v, size; an
    // extra draw would change every later cloud.
    for (int k = 0; k < 5; ++k)
        clouds.push_back(
            {(float(k) + rng.Range(0.1f, 0.7f)) / 5.0f, rng.Range(0.5f, 0.82f), rng.Range(0.6f, 1.0f)});
    const float aspect = float(ctx.width) / float(ctx.height);
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        Color c = Mix(horizon, top, SmoothStep(0.0f, 0.9f, v));
        for (const Cloud& cl : clouds) {
            // Scaling u by the aspect measures both axes in texture heights, so circles stay round
            // on a wide strip.
            const Vec2 q(WrapDelta(u, cl.u) * aspect, v - cl.v);
            const float s = 0.13f * cl.size;
            float d = SdRoundBox(q, {0, -0.2f * s}, 2.2f * s, 0.4f * s, 0.4f * s);
            d = SmoothMin(d, SdCircle(q, {-1.0f * s, 0.3f * s}, 0.75f * s), 0.2f * s);
            d = SmoothMin(d, SdCircle(q, {0.1f * s, 0.65f * s}, 1.0f * s), 0.2f * s);
            d = SmoothMin(d, SdCircle(q, {1.2f * s, 0.25f * s}, 0.7f * s), 0.2f * s);
            // The maximum keeps only what lies above q.y = -0.55 s, so this cut has to follow the
            // joins.
            d = std::fmax(d, -(q.y + 0.55f * s));  // flat bottom
            Color cc = Mix(cloudShade, cloud, SmoothStep(-0.3f * s, 0.6f * s, q.y));
            c = Mix(c, cc, 0.95f * Fill(d, 0.004f));
        }
        return c;
    });
    return img;
}

// Rolling hills in two bands, far (bluish) and near (greener), transparent above.
Image BackdropHills(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color far = Color::Hex("#a8d8c4"), farLine = Color::Hex("#93c8b3"),
                       near = Color::Hex("#92cf93"), nearLine = Color::Hex("#79bb7c");
    Image img(ctx.width, ctx.height);
    auto ridge = [](float u, float base, float amp, int f1, int f2, float phase) {
        // Whole-number frequencies make the ridge meet itself at u = 1. The weights add up to 1,
        // which keeps it within base plus or minus amp: 0.48 to 0.76 for the far ridge, 0.26 to
        // 0.5 for the near one.
        return base + amp * (0.6f * std::sin(2 * kPi * (float(f1) * u + phase)) +
                             0.4f * std::sin(2 * kPi * (float(f2) * u + 2.1f * phase)));
    };
    img.ForEachUV([&](float u, float v) {
        const float hFar = ridge(u, 0.62f, 0.14f, 2, 5, 0.13f);
        const float hNear = ridge(u, 0.38f, 0.12f, 3, 7, 0.61f);
        const float pv = 1.0f / float(ctx.height);
        Color c(0, 0, 0, 0);
        const float n = noise.TiledFbm2(u, v, 8, 4, 2);
        // The edges are reversed on purpose: the line colour holds down to 0.03 below the ridge
        // and fades into the fill by 0.1 below it.
        Color f = Scale(Mix(farLine, far, SmoothStep(hFar - 0.03f, hFar - 0.1f, v)), 1.0f + 0.02f * n);
        c = Over(f.WithAlpha(Fill(v - hFar, pv)), c);
        Color nr = Scale(Mix(nearLine, near, SmoothStep(hNear - 0.03f, hNear - 0.12f, v)), 1.0f + 0.03f * n);
        // Painted after the far band so that the near hills cover it.
        c = Over(nr.WithAlpha(Fill(v - hNear, pv)), c);
        return c;
    });
    return img;
}

// A row of round, friendly trees and bushes, transparent above and between them.
Image BackdropTrees(const RecipeContext& ctx) {
    const Noise noise(ctx.seed);
    static const Color leaf = Color::Hex("#6dbb6e"), leafLight = Color::Hex("#93d68a"),
                       leafDark = Color::Hex("#4f9a5a"), line = Color::Hex("#3f7f4d"),
                       trunk = Color::Hex("#9a6a46"), trunkDark = Color::Hex("#7a5034");
    struct Tree {
        // For a tree, height is the top of the trunk and the crown sits above it; for a bush it is
        // the crown's own centre.
        float u, height, size;
        bool bush;
    };
    Rng rng(ctx.seed);
    std::vector<Tree> trees;
    constexpr int kTrees = 6;
    // Each sixth of the strip gets a tree and then a bush near its right border. The last bush can
    // reach u = 6.15 / 6 = 1.025, which WrapDelta brings round to the left edge.
    for (int k = 0; k < kTrees; ++k) {
        trees.push_back({(float(k) + rng.Range(0.2f, 0.8f)) / kTrees, rng.Range(0.5f, 0.68f),
                         rng.Range(0.8f, 1.1f), false});
        trees.push_back(
            {(float(k) + rng.Range(0.85f, 1.15f)) / kTrees, 0.16f, rng.Range(0.55f, 0.75f), true});
    }
    const float aspect = float(ctx.width) / float(ctx.height);
    const float aa = 1.5f / float(ctx.height);
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        Color c(0, 0, 0, 0);
        // List order is paint order: a bush covers its own tree, and later trees cover earlier
        // ones where they overlap.
        for (const Tree& t : trees) {
            const Vec2 q(WrapDelta(u, t.u) * aspect, v);
            const float s = 0.2f * t.size;
            if (!t.bush) {
                const float td = SdRoundBox(q, {0, t.height * 0.5f}, 0.035f, t.height * 0.5f, 0.02f);
                // Negating q.x puts the lighter wood on the left, the same side as the crown's
                // highlight.
                const Color tc = Mix(trunkDark, trunk, SmoothStep(-0.03f, 0.02f, -q.x));
                c = Over(Mix(tc, trunkDark, Stroke(td, 0.006f, aa)).WithAlpha(Fill(td, aa)), c);
            }
            // The crown: three overlapping puffs.
            const float cy = t.bush ? t.height : t.height + s * 0.7f;
            float d = SdCircle(q, {0, cy}, s);
            d = SmoothMin(d, SdCircle(q, {-0.75f * s, cy - 0.35f * s}, 0.72f * s), 0.1f);
            d = SmoothMin(d, SdCircle(q, {0.78f * s, cy - 0.3f * s}, 0.7f * s), 0.1f);
            // Cuts the bush at the ground. Near v = 0 this lifts d towards 0, so the outline can
            // follow the ground line too.
            if (t.bush) d = std::fmax(d, -v);
            const float n = noise.Fbm(u * 40, v * 20, 2);
            // Distance from a highlight at the upper left, in crown radii, so large and small
            // crowns shade alike: light up to about 0.2, plain leaf by 0.9, dark from 1.1
            // outwards.
            const float lit = (q - Vec2(-0.35f * s, cy + 0.45f * s)).Length() / s;
            Color cc = Mix(leafLight, leaf, SmoothStep(0.2f, 0.9f, lit + 0.1f * n));
            cc = Mix(cc, leafDark, SmoothStep(1.1f, 1.6f, lit));
            // The offset moves the stroke's centre 0.004 inside the edge, since the fill mask
            // below would cut away an outline lying outside.
            cc = Mix(cc, line, Stroke(d + 0.004f, 0.004f, aa));
            c = Over(cc.WithAlpha(Fill(d, aa)), c);
        }
        return c;
    });
    return img;
}

// The garden fence: white pickets on two rails, a flower bed in front, transparent above.
Image BackdropGarden(const RecipeContext& ctx) {
    static const Color picket = Color::Hex("#fffaf0"), shade = Color::Hex("#e8dfd0"),
                       line = Color::Hex("#b8ab98"), soil = Color::Hex("#9b7052"),
                       bush = Color::Hex("#7cc47a"), bushDark = Color::Hex("#5fa866");
    static const Color flowers[] = {Color::Hex("#f59ab1"), Color::Hex("#ffd86b"), Color::Hex("#ffffff"),
                                    Color::Hex("#c7a6f0")};
    const float aspect = float(ctx.width) / float(ctx.height);
    const float aa = 1.5f / float(ctx.height);
    constexpr int kPickets = 16;
    Image img(ctx.width, ctx.height);
    img.ForEachUV([&](float u, float v) {
        Color c(0, 0, 0, 0);
        // Rails behind the pickets.
        for (float rail : {0.42f, 0.7f}) {
            // The half thickness of 0.03 gives rails from 0.39 to 0.45 and from 0.67 to 0.73.
            const float d = std::fabs(v - rail) - 0.03f;
            c = Over(Mix(shade, line, Stroke(d, 0.004f, aa)).WithAlpha(Fill(d, aa)), c);
        }
        // Pickets with pointed tops.
        const float pu = u * kPickets;
        // Measures from the middle of the picket's slot, in texture heights. On a texture four
        // times as wide as high, slots are 4 / 16 = 0.25 wide and a picket fills 0.1 of that.
        const float local = (pu - std::floor(pu) - 0.5f) / kPickets * aspect;
        const Vec2 q(local, v);
        const float halfW = 0.05f;
        float d = SdRoundBox(q, {0, 0.4f}, halfW, 0.4f, 0.01f);
        // Zero at y = 0.85 in the middle and at y = 0.8 on the sides, so the point rises at 45
        // degrees.
        const float tip = (q.y - 0.8f) + std::fabs(q.x) * 1.0f - halfW;  // a point on top
        // The inner maximum trims the point to the picket's width; the minimum then joins it to
        // the body.
        d = std::fmin(d, std::fmax(std::fabs(q.x) - halfW, tip));
        Color pc = Mix(picket, shade, SmoothStep(0.0f, halfW, q.x));
        pc = Mix(pc, line, Stroke(d, 0.005f, aa));
        c = Over(pc.WithAlpha(Fill(d, aa)), c);
        // The flower bed: a bushy band along the bottom, dotted with flowers.
        const float top = 0.2f + 0.04f * std::sin(u * 2 * kPi * 12) + 0.02f * std::sin(u * 2 * kPi * 29);
        const float bd = v - top;
        Color bc = Mix(bushDark, bush, SmoothStep(top - 0.15f, top, v));
        bc = Mix(bc, soil, 1.0f - SmoothStep(0.03f, 0.06f, v));
        // The v factor reduces to 48 / aspect, which makes cells as high as they are wide in the
        // picture. The period matches the 48 cells across u.
        const CellSample f = Cells(u * 48, v * 12 * 48 / aspect / 12, ctx.seed, 48);
        // Flowers keep above the soil, which has faded out by v = 0.06, and about half of the
        // cells stay empty.
        if (v < top + 0.02f && v > 0.06f && f.id < 0.5f) {
            // With id below 0.5, id * 8 stays below 4 and spreads evenly over the four colours:
            // 0.3 gives 2.4, so index 2, white.
            const Color petal = flowers[int(f.id * 8) % 4];
            bc = Mix(bc, petal, Fill(f.nearest - 0.22f, 0.06f));
            bc = Mix(bc, Color::Hex("#ffe07a"), Fill(f.nearest - 0.08f, 0.05f));
        }
        // Painted last so that the bed hides the feet of the pickets.
        c = Over(bc.WithAlpha(Fill(bd, aa)), c);
        return c;
    });
    return img;
}

}  // namespace

// The keys are the texture ids used for lookup. Assigning through the index replaces any recipe
// already stored under the same id.
void AddSceneryRecipes(RecipeTable& table) {
    table["ground_grass"] = GroundGrass;
    table["table_wood"] = TableWood;
    table["table_cloth"] = TableCloth;
    table["backdrop_sky"] = BackdropSky;
    table["backdrop_hills"] = BackdropHills;
    table["backdrop_trees"] = BackdropTrees;
    table["backdrop_garden"] = BackdropGarden;
}

}  // namespace art
