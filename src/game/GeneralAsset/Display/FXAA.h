#pragma once
// Fast approximate anti-aliasing as a camera filter, with the shader "Hidden/FXAA" (pass 0 puts
// the luma in alpha, pass 1 smooths the edges). Off (input passed through untouched) while
// `enabled` answers false: the scene's builder connects it to the game camera's anti-aliasing
// level (PlayerCamera::antialias above 0); a filter with nothing connected is on.
//
// The material is made on first use and takes the fields then (UpdateShaderVars); later changes
// of the fields do not reach it.
#include <functional>
#include <memory>

#include "game/GeneralAsset/Display/CameraFilter.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

class FXAA : public CameraFilter {
public:
    // Where the luma comes from: the picture's alpha, its green (keyword "LUMINANCE_GREEN"), or
    // computed by pass 0 into a temporary texture first.
    enum class LuminanceMode : int { Alpha = 0, Green = 1, Calculate = 2 };
    static constexpr int luminancePass = 0;
    static constexpr int fxaaPass = 1;

    LuminanceMode luminanceSource = LuminanceMode::Alpha;
    float contrastThreshold = 0.0312f;  // "_ContrastThreshold"
    float relativeThreshold = 0.063f;   // "_RelativeThreshold"
    float subpixelBlending = 1;         // "_SubpixelBlending"
    bool lowQuality = false;            // keyword "LOW_QUALITY"
    bool gammaBlending = false;         // keyword "GAMMA_BLENDING"
    // Kept for the scene's wiring; the material is always made from "Hidden/FXAA".
    const engine::Shader* fxaaShader = nullptr;
    std::shared_ptr<engine::Material> fxaaMaterial;
    // Whether to smooth this frame; nothing connected means yes.
    std::function<bool()> enabled;

    void CreateMaterial();
    void UpdateShaderVars();
    std::shared_ptr<engine::RenderTexture> ProcessRT(std::shared_ptr<engine::RenderTexture> source) override;
};
