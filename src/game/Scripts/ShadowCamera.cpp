/*
 * Keeps the shadow-receiving materials supplied with the camera's picture and the ground area it
 * covers. `Start` binds the texture once. Around each drawing `OnPreRender` may swap in a
 * temporary target, and `OnPostRender` or `OnPictureReused` puts the real one back. A non-null
 * `destination` marks that a swap is under way.
 */
#include "game/Scripts/ShadowCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

engine::Camera* ShadowCamera::OwnCamera() const { return gameObject().GetComponent<engine::Camera>(); }

// Binds the target set at this moment, so it must not run during a swap, and a later change of
// target or of `materials` needs another call.
void ShadowCamera::AssignTexture() {
    engine::Camera* camera = OwnCamera();
    if (!camera) return;
    for (const auto& m : materials)
        if (m) m->SetTexture("_ShadowTex", camera->targetTexture);
}

void ShadowCamera::SetAspect() {
    if (engine::Camera* camera = OwnCamera()) camera->SetAspect(1);
}

void ShadowCamera::Start() {
    AssignTexture();
    SetAspect();
}

// If the first call finds the corners at (-2, -3) and (2, 3) in world x and z, width and depth
// become 4 and 6 and stay so. Later calls move only the origin, until `initialized` is cleared.
void ShadowCamera::Remap(const engine::Camera& camera) {
    if (!initialized) {
        zeroPoint = camera.ViewportToWorldPoint(glm::vec3(0, 0, 0));
        const glm::vec3 p = camera.ViewportToWorldPoint(glm::vec3(1, 1, 1));
        shadowRect.z = std::fabs(zeroPoint.x - p.x);
        shadowRect.w = std::fabs(zeroPoint.z - p.z);
        initialized = true;
    }
    zeroPoint = camera.ViewportToWorldPoint(glm::vec3(0, 0, 0));
    shadowRect.x = zeroPoint.x;
    shadowRect.y = zeroPoint.z;
    for (const auto& m : materials)
        if (m) m->SetVector("_ShadowArea", shadowRect);
}

void ShadowCamera::OnPreRender(engine::Camera& camera) {
    destination.reset();
    // Without a blur the copy would be the picture itself: the camera draws straight into its
    // target (one render-target switch less per frame).
    if (materials.empty() || !camera.targetTexture || !blurMat) return;
    // Draw into a temporary of the same kind; the copy through the blur fills the real target.
    destination = camera.targetTexture;
    camera.targetTexture =
        engine::RenderTexture::GetTemporary(destination->width(), destination->height(), destination->depth());
}

void ShadowCamera::OnPostRender(engine::Camera& camera) {
    if (materials.empty() || !camera.targetTexture) return;
    if (!destination) {
        Remap(camera);
        return;
    }
    // The real target goes back first because the blit writes into `camera.targetTexture`. The
    // temporary is released last, since the blit still reads from it.
    std::shared_ptr<engine::RenderTexture> picture = camera.targetTexture;
    camera.targetTexture = destination;
    destination.reset();
    Remap(camera);
    engine::Graphics::Of(world()).Blit(*picture, camera.targetTexture.get(), blurMat.get());
    engine::RenderTexture::ReleaseTemporary(picture);
}

// Nothing was drawn into the temporary, so it is given back without a blit, which would overwrite
// the kept picture. The shadow area stays as it was too.
void ShadowCamera::OnPictureReused(engine::Camera& camera) {
    if (!destination) return;
    engine::RenderTexture::ReleaseTemporary(camera.targetTexture);
    camera.targetTexture = destination;
    destination.reset();
}
