#pragma once
// A fingerprint of what a camera would draw: two frames with the same signature put the same
// picture into the camera's target, so a camera whose scene stands still can show the picture it
// kept instead of drawing it again (Camera::reuseStillPicture).
//
// The scene part covers the view (matrices, viewport, target size, clearing), and every draw
// call: mesh and its change stamps, sub-mesh and pass, material (shader, keywords, queue, values),
// the renderer's own values, the place in the world. Textures count by identity, settings and
// content: a Texture2D by its change stamp, a render texture by its draw stamp (bumped whenever
// something draws into it). The global shader values are a part of their own, since slow drifts
// (clouds sliding by a pixel now and then) may be let lag a little.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class PropertySheet;

struct DrawSignature {
    uint64_t scene = 0;
    uint64_t globals = 0;
    bool operator==(const DrawSignature&) const = default;
};

DrawSignature SignatureOf(const Camera& camera, const glm::ivec4& viewport, const std::vector<DrawCall>& calls,
                          const PropertySheet& globals);

}  // namespace engine
