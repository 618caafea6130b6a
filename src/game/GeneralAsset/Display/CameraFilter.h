#pragma once
// A full-screen image step the game camera chains after rendering (PlayerCamera::filters). A
// filter takes over its input: it returns either the input itself or a new temporary render
// texture, having released the input back to the pool.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class RenderTexture;
}

class CameraFilter : public engine::Component {
public:
    // The base passes its input through unchanged.
    virtual std::shared_ptr<engine::RenderTexture> ProcessRT(std::shared_ptr<engine::RenderTexture> source) {
        return source;
    }
};
