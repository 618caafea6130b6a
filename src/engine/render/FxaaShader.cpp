// "Hidden/FXAA": fast approximate anti-aliasing as published (a luma contrast test, a sub-pixel
// blend, then a search along the edge for its ends to decide how far to blend across it).
//
// Pass 0 ("Luminance") copies the picture with its luma (Rec. 601 weights on the stored,
// gamma-encoded colour) in alpha, for pictures whose alpha holds something else. Pass 1 ("FXAA")
// reads luma from alpha, or from green with LUMINANCE_GREEN, and writes the smoothed colour.
// The picture we draw is stored gamma-encoded; without GAMMA_BLENDING the final mix of the two
// pixels across an edge happens in linear light (decoded with a gamma of 2, mixed, encoded),
// with it on the stored values are mixed directly.
#include "engine/render/BuiltinShaders.h"

namespace engine {

namespace {

// Clamping comes before the luma so that brighter-than-white colours still give a luma within
// 0..1, the scale the thresholds of the next pass work on. The weights add up to 1: white gives 1,
// and (1, 0.5, 0) gives 0.299 + 0.2935 = 0.5925. The source's alpha is lost here, and the target
// must have an alpha channel to carry the luma to the next pass.
const char* kLuminanceFragment = R"(
uniform sampler2D _MainTex;
in vec2 v_UV;
void main() {
    vec4 c = textureLod(_MainTex, v_UV, 0.0);
    c.rgb = clamp(c.rgb, 0.0, 1.0);
    c.a = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    FragColor = c;
}
)";

// Pixels below the contrast threshold return early. That also guards the division by contrast, as
// long as _ContrastThreshold is above 0. The others take the larger of two blend weights toward
// the neighbour across the edge. The walk samples on the border between two rows or columns,
// reaching 20.5 pixels each way (8.5 with LOW_QUALITY), then guesses an end 8 (or 12) further.
// Edge ends 2 and 6 pixels away give 0.5 - 2 / 8 = 0.25; halfway between the ends gives 0. Output
// alpha is the centre pixel's, so after the luminance pass it holds luma, not opacity.
const char* kFxaaFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;  // 1/width, 1/height, width, height
uniform float _ContrastThreshold;
uniform float _RelativeThreshold;
uniform float _SubpixelBlending;
in vec2 v_UV;

#if defined(LOW_QUALITY)
#define EDGE_STEP_COUNT 4
const float kEdgeSteps[EDGE_STEP_COUNT] = float[EDGE_STEP_COUNT](1.0, 1.5, 2.0, 4.0);
const float kEdgeGuess = 12.0;
#else
#define EDGE_STEP_COUNT 10
const float kEdgeSteps[EDGE_STEP_COUNT] =
    float[EDGE_STEP_COUNT](1.0, 1.5, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 4.0);
const float kEdgeGuess = 8.0;
#endif

float Luma(vec4 c) {
#if defined(LUMINANCE_GREEN)
    return c.g;
#else
    return c.a;
#endif
}

// Between pixels (the edge walk): bilinear, the average of the two rows or columns it straddles.
float LumaAt(vec2 uv) { return Luma(textureLod(_MainTex, uv, 0.0)); }
// Whole pixels around this one, fetched unfiltered (much cheaper on software renderers),
// clamped at the picture's border.
ivec2 gPixel;
ivec2 gLast;
vec4 PixelNear(int dx, int dy) { return texelFetch(_MainTex, clamp(gPixel + ivec2(dx, dy), ivec2(0), gLast), 0); }
float LumaNear(int dx, int dy) { return Luma(PixelNear(dx, dy)); }

// Gamma 2 stands in for the display curve: close enough for a blend weight, and cheap.
vec3 Decode(vec3 c) { return c * c; }
vec3 Encode(vec3 c) { return sqrt(max(c, vec3(0.0))); }

void main() {
    vec2 uv = v_UV;
    gLast = ivec2(_MainTex_TexelSize.zw) - 1;
    gPixel = clamp(ivec2(uv * _MainTex_TexelSize.zw), ivec2(0), gLast);
    vec4 center = PixelNear(0, 0);
    float m = Luma(center);
    float n = LumaNear(0, 1);
    float e = LumaNear(1, 0);
    float s = LumaNear(0, -1);
    float w = LumaNear(-1, 0);
    float highest = max(max(max(max(n, e), s), w), m);
    float lowest = min(min(min(min(n, e), s), w), m);
    float contrast = highest - lowest;
    // Flat enough: nothing to smooth.
    if (contrast < max(_ContrastThreshold, _RelativeThreshold * highest)) {
        FragColor = center;
        return;
    }
    float ne = LumaNear(1, 1);
    float nw = LumaNear(-1, 1);
    float se = LumaNear(1, -1);
    float sw = LumaNear(-1, -1);

    // Sub-pixel blend: how much the pixel differs from the average around it.
    float average = (2.0 * (n + e + s + w) + ne + nw + se + sw) / 12.0;
    float subpixel = clamp(abs(average - m) / contrast, 0.0, 1.0);
    subpixel = smoothstep(0.0, 1.0, subpixel);
    subpixel = subpixel * subpixel * _SubpixelBlending;

    // Edge direction: the larger luma change across rows (horizontal edge) or columns.
    float horizontal = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float vertical = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool isHorizontal = horizontal >= vertical;

    float pixelStep = isHorizontal ? _MainTex_TexelSize.y : _MainTex_TexelSize.x;
    float pLuma = isHorizontal ? n : e;
    float nLuma = isHorizontal ? s : w;
    float pGradient = abs(pLuma - m);
    float nGradient = abs(nLuma - m);
    float oppositeLuma;
    float gradient;
    if (pGradient < nGradient) {
        pixelStep = -pixelStep;
        oppositeLuma = nLuma;
        gradient = nGradient;
    } else {
        oppositeLuma = pLuma;
        gradient = pGradient;
    }

    // Walk along the edge both ways until the luma leaves the edge's average.
    vec2 uvEdge = uv;
    vec2 edgeStep;
    if (isHorizontal) {
        uvEdge.y += pixelStep * 0.5;
        edgeStep = vec2(_MainTex_TexelSize.x, 0.0);
    } else {
        uvEdge.x += pixelStep * 0.5;
        edgeStep = vec2(0.0, _MainTex_TexelSize.y);
    }
    float edgeLuma = (m + oppositeLuma) * 0.5;
    float gradientThreshold = gradient * 0.25;

    vec2 puv = uvEdge + edgeStep * kEdgeSteps[0];
    float pDelta = LumaAt(puv) - edgeLuma;
    bool pAtEnd = abs(pDelta) >= gradientThreshold;
    for (int i = 1; i < EDGE_STEP_COUNT && !pAtEnd; ++i) {
        puv += edgeStep * kEdgeSteps[i];
        pDelta = LumaAt(puv) - edgeLuma;
        pAtEnd = abs(pDelta) >= gradientThreshold;
    }
    if (!pAtEnd) puv += edgeStep * kEdgeGuess;

    vec2 nuv = uvEdge - edgeStep * kEdgeSteps[0];
    float nDelta = LumaAt(nuv) - edgeLuma;
    bool nAtEnd = abs(nDelta) >= gradientThreshold;
    for (int i = 1; i < EDGE_STEP_COUNT && !nAtEnd; ++i) {
        nuv -= edgeStep * kEdgeSteps[i];
        nDelta = LumaAt(nuv) - edgeLuma;
        nAtEnd = abs(nDelta) >= gradientThreshold;
    }
    if (!nAtEnd) nuv -= edgeStep * kEdgeGuess;

    float pDistance = isHorizontal ? puv.x - uv.x : puv.y - uv.y;
    float nDistance = isHorizontal ? uv.x - nuv.x : uv.y - nuv.y;
    float shortest;
    bool deltaSign;
    if (pDistance <= nDistance) {
        shortest = pDistance;
        deltaSign = pDelta >= 0.0;
    } else {
        shortest = nDistance;
        deltaSign = nDelta >= 0.0;
    }
    // Only the side of the edge whose luma moves toward the end's gets blended.
    float edgeBlend = deltaSign == (m - edgeLuma >= 0.0) ? 0.0 : 0.5 - shortest / (pDistance + nDistance);

    float blend = max(subpixel, edgeBlend);
    ivec2 across = isHorizontal ? ivec2(0, pixelStep > 0.0 ? 1 : -1) : ivec2(pixelStep > 0.0 ? 1 : -1, 0);
    vec4 other = PixelNear(across.x, across.y);
#if defined(GAMMA_BLENDING)
    vec3 rgb = mix(center.rgb, other.rgb, blend);
#else
    vec3 rgb = Encode(mix(Decode(center.rgb), Decode(other.rgb), blend));
#endif
    FragColor = vec4(rgb, center.a);
}
)";

// Both FXAA passes share this setup and differ only in name and fragment source. The vertex stage
// supplies v_UV, which each fragment source must declare as an input under exactly that name.
ShaderPass BlitPass(const char* name, const char* fragment) {
    ShaderPass pass;
    pass.name = name;
    pass.vertexSource = kFullScreenVertex;
    pass.fragmentSource = fragment;
    // The quad is there only to run the fragment stage on each pixel: it leaves the target's depth
    // alone, can't be rejected by it, and draws whichever way its corners wind.
    pass.depthWrite = false;
    pass.depthTest = DepthTest::Always;
    pass.cull = CullMode::Off;
    return pass;
}

}  // namespace

// The order of the two pushes sets the pass numbers that callers use, 0 for luminance and 1 for
// smoothing, so a new pass belongs at the end. Pass 1 can run alone when the picture already has
// luma in alpha, or with LUMINANCE_GREEN. _MainTex and its texel size get no defaults; the size
// must match the real texture, because pixel fetches are clamped with it.
ShaderDesc FxaaShaderDesc() {
    ShaderDesc d;
    d.name = BuiltinShader::Fxaa;
    d.renderQueue = RenderQueue::Overlay;
    d.passes.push_back(BlitPass("Luminance", kLuminanceFragment));
    d.passes.push_back(BlitPass("FXAA", kFxaaFragment));
    // The floor that matters in dark areas: the shader uses the larger of this and the relative
    // threshold times the brightest nearby luma. At a brightest luma of 0.3 the relative part is
    // only 0.0189, so 0.0312 decides.
    d.defaults.SetFloat(Shader::PropertyToID("_ContrastThreshold"), 0.0312f);
    // Takes over once the brightest luma passes about 0.5: at 0.8 the contrast has to reach 0.0504
    // before a pixel is smoothed. Raising either threshold skips more pixels, which is faster but
    // leaves fainter edges jagged.
    d.defaults.SetFloat(Shader::PropertyToID("_RelativeThreshold"), 0.063f);
    // Scales the sub-pixel weight after it is shaped: a raw value of 0.5 stays 0.5 through
    // smoothstep and is squared to 0.25. At 0 only the edge search blends, which keeps fine detail
    // sharper.
    d.defaults.SetFloat(Shader::PropertyToID("_SubpixelBlending"), 1.0f);
    return d;
}

}  // namespace engine
