#pragma once
// A camera (on the same object) that renders the foods' shadow casters from above into its
// target texture, which the shadow-receiving materials sample as "_ShadowTex". After each
// rendering it re-maps the shadow area and hands it to the materials as "_ShadowArea" =
// (x, z of the world point at viewport (0, 0, 0), width, depth), so a shader maps world (x, z)
// onto the texture; the width and depth (the world distance from viewport (0, 0, 0) to
// (1, 1, 1)) are taken on the first call only. The picture reaches the target texture through
// `blurMat` when one is set (the camera draws into a temporary first); without one the camera
// draws into its target directly, which gives the same picture as a plain copy.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

class ShadowCamera : public engine::Component, public engine::CameraRenderListener {
public:
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::shared_ptr<engine::Material> blurMat;
    bool initialized = false;
    glm::vec4 shadowRect{0};
    glm::vec3 zeroPoint{0};

    // Every material gets the camera's target texture as "_ShadowTex".
    void AssignTexture();
    // The camera's aspect ratio becomes 1.
    void SetAspect();
    // The re-mapping described above (run after every rendering).
    void Remap(const engine::Camera& camera);

    void Start() override;
    void OnPreRender(engine::Camera& camera) override;
    void OnPostRender(engine::Camera& camera) override;
    // A still scene: the target keeps the last drawing (the temporary OnPreRender took goes back).
    void OnPictureReused(engine::Camera& camera) override;

private:
    engine::Camera* OwnCamera() const;
    std::shared_ptr<engine::RenderTexture> destination;  // the real target while drawing
};
