#pragma once
// The game's own shaders, registered with the engine's shader library on first use (Register
// is idempotent, main thread only), with the food's "Custom/Food" (game/Food/FoodShader.h):
//   "Custom/Basic/Basic"      scenery: _MainTex (with _MainTex_ST) x _Color x vertex colour x
//                             2 x the global ambient "_Amb" (grey 0.5 leaves the art as painted)
//   "Custom/Basic/ShadowReceiver"  the same, darkened by the shadow camera's picture: world
//                             (x, z) maps onto "_ShadowTex" through "_ShadowArea" (x, z of its
//                             corner, width, depth); outside that area nothing is darkened
//   "Custom/Decoration"       a food's decoration: _TexRaw / _TexCKD / _TexBRN blended by the
//                             renderer's "_Rate" (0 raw, 0.5 cooked, 1 burned), with the food's
//                             "_ZBias" like "Custom/Food"
//   "Custom/Oil"              the oil film: _MainTex (its offset jumps every frame for the
//                             shimmer) x _Color, added to the picture by its alpha (a sheen)
//   "Custom/Backdrop"         a backdrop layer: _MainTex x _Color, alpha blended after the opaque
//                             scenery (queue 2450 and up, one per layer, far first), depth tested,
//                             not written; the texture slides across by dot("_Rate_Cloud", _Drift)
//   "Custom/ShadowCaster"     what the shadow camera sees of a food: _MainTex's alpha x _Color.w
//                             as darkness, blended over white
//   "Hidden/ShadowBlur"       a 3x3 tent blur for Graphics::Blit (the shadow camera's blurMat)
class GameShaders {
public:
    static constexpr const char* Basic = "Custom/Basic/Basic";
    static constexpr const char* ShadowReceiver = "Custom/Basic/ShadowReceiver";
    static constexpr const char* Decoration = "Custom/Decoration";
    static constexpr const char* Oil = "Custom/Oil";
    static constexpr const char* Backdrop = "Custom/Backdrop";
    static constexpr const char* ShadowCaster = "Custom/ShadowCaster";
    static constexpr const char* ShadowBlur = "Hidden/ShadowBlur";

    static void Register();
};
