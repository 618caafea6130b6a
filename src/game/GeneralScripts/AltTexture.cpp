/*
 * Checks the index, then sets the chosen texture on the material of the renderer on the same
 * object; without a renderer or material it returns silently.
 */
#include "game/GeneralScripts/AltTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void AltTexture::SetTexture(int i) {
    if (i < 0 || i >= int(textures.size())) {
        engine::Log::Warning("index < 0 or more than length");
        return;
    }
    auto* renderer = gameObject().GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (auto material = renderer->material()) material->SetMainTexture(textures[size_t(i)]);
}
