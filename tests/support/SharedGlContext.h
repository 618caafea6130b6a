#pragma once
// One offscreen GL context per profile for the whole test process, never destroyed: tearing a
// Mesa context down leaves allocations behind that the sanitizer run's leak checker reports.
// Header-only, for tests that link the render module.
#include <string>

#include "engine/render/gl/GlContext.h"

namespace testing_support {

// The shared context of that profile made current, or nullptr (with `error`) where no GL
// context can be had. The first call decides the size; later calls reuse the context.
inline engine::GlContext* SharedGlContext(engine::GlProfile profile, int width, int height, std::string& error) {
    struct Slot {
        engine::GlContext* context = nullptr;
        bool tried = false;
        std::string error;
    };
    static Slot slots[2];
    Slot& slot = slots[profile == engine::GlProfile::Es30 ? 1 : 0];
    if (!slot.tried) {
        slot.tried = true;
        slot.context = engine::GlContext::CreateOffscreen(width, height, &slot.error, profile).release();
    }
    if (slot.context) slot.context->MakeCurrent();
    error = slot.error;
    return slot.context;
}

}  // namespace testing_support
