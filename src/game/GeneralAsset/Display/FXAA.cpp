/*
 * Smooths jagged edges in the camera's image by drawing it through one or two shader passes into a
 * new temporary texture. ProcessRT drives the rest: on first use it has CreateMaterial build the
 * material, which also loads the settings through UpdateShaderVars.
 */
#include "game/GeneralAsset/Display/FXAA.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

void FXAA::CreateMaterial() {
    fxaaMaterial = std::make_shared<engine::Material>(engine::BuiltinShader::Fxaa, "FXAA");
    UpdateShaderVars();
}

void FXAA::UpdateShaderVars() {
    if (!fxaaMaterial) return;
    fxaaMaterial->SetFloat("_ContrastThreshold", contrastThreshold);
    fxaaMaterial->SetFloat("_RelativeThreshold", relativeThreshold);
    fxaaMaterial->SetFloat("_SubpixelBlending", subpixelBlending);
    fxaaMaterial->SetKeyword("LOW_QUALITY", lowQuality);
    fxaaMaterial->SetKeyword("GAMMA_BLENDING", gammaBlending);
    fxaaMaterial->SetKeyword("LUMINANCE_GREEN", luminanceSource == LuminanceMode::Green);
}

std::shared_ptr<engine::RenderTexture> FXAA::ProcessRT(std::shared_ptr<engine::RenderTexture> source) {
    if (!source || (enabled && !enabled())) return source;
    const int w = source->width(), h = source->height();
    auto dest = engine::RenderTexture::GetTemporary(w, h);
    if (!fxaaMaterial) CreateMaterial();
    engine::Graphics& graphics = engine::Graphics::Of(world());
    // Calculate takes two draws, because the smoothing pass reads what the luminance pass wrote;
    // the in-between texture keeps the source's format. The other modes smooth the source
    // directly.
    if (luminanceSource == LuminanceMode::Calculate) {
        auto luminance = engine::RenderTexture::GetTemporary(w, h, 0, source->format());
        graphics.Blit(*source, luminance.get(), fxaaMaterial.get(), luminancePass);
        graphics.Blit(*luminance, dest.get(), fxaaMaterial.get(), fxaaPass);
        engine::RenderTexture::ReleaseTemporary(luminance);
    } else {
        graphics.Blit(*source, dest.get(), fxaaMaterial.get(), fxaaPass);
    }
    // Released only here, since the draws above read from it; the caller must go on with the
    // returned texture.
    engine::RenderTexture::ReleaseTemporary(source);
    return dest;
}
