#pragma once
// The food's shader, "Custom/Food": the doneness blend of a food's three pictures, _TexRaw at
// vertex red 0, _TexCKD at 0.5 and _TexBRN at 1 (linear between), times _Color. "_ZBias"
// shifts the surface along the view direction by that many world units (negative: toward the
// camera), so that overlapping foods keep a fixed order (the renderer also draws by it); both
// faces are drawn. Registered with the engine's shader library on first use (Register is
// idempotent, main thread only; GameShaders::Register registers it with the game's others).
class FoodShader {
public:
    static constexpr const char* Name = "Custom/Food";

    static void Register();
};
