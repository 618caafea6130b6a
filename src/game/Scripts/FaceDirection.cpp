/*
 * Switches the renderer on and off and swaps its main texture, with both face calls going through
 * SetFace.
 */
#include "game/Scripts/FaceDirection.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void FaceDirection::Show() {
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->SetEnabled(true);
}

void FaceDirection::Hide() {
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->SetEnabled(false);
}

void FaceDirection::FaceUp() { SetFace(true); }
void FaceDirection::FaceDown() { SetFace(false); }

void FaceDirection::SetFace(bool up) {
    // `faceUp` starts true, so a first FaceUp() leaves the material's texture as it is.
    if (faceUp == up) return;
    faceUp = up;
    auto* r = gameObject().GetComponent<engine::Renderer>();
    if (!r) return;
    if (auto material = r->material()) material->SetMainTexture(up ? upTex : downTex);
}
