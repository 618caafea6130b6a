// tosspan: the game in a window.
//   tosspan [--frames N]    quit after N frames (smoke tests)
#include <cstdlib>
#include <cstring>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/ui/UIRendering.h"

int main(int argc, char** argv) {
    engine::AppOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            options.maxFrames = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: tosspan [--frames N]\n");
            return 2;
        }
    }

    engine::World world;
    engine::AppCallbacks callbacks;
    // Sound through the desktop's device; without one the mixer runs offline (logged).
    callbacks.started = [](engine::World& w) {
        w.registry.Get<engine::AudioSystem>().OpenSystemDevice();
        glm::vec2 size = w.registry.Get<engine::Input>().screenSize();
        std::string error;
        if (!engine::GlRenderBackend::Install(w, int(size.x), int(size.y), &error))
            engine::Log::Error("No renderer: " + error);
        // The canvases draw after the cameras.
        else if (!engine::InstallUIRendering(w, &error))
            engine::Log::Error("No interface drawing: " + error);
    };
    callbacks.resized = [](engine::World& w, int width, int height) {
        engine::Graphics::Of(w).SetScreenSize(width, height);
    };
    callbacks.stopping = [](engine::World& w) {
        // GPU resources go before the context does.
        w.objects.DestroyAll();
        w.registry.Clear();
    };
    callbacks.beforeStep = [&](engine::World& w) {
        // Until the kitchen is on screen, the backdrop warms up under the finger.
        auto& input = w.registry.Get<engine::Input>();
        if (input.GetKeyDown(engine::KeyCode::Escape)) engine::RequestQuit();
        glm::vec2 size = input.screenSize();
        glm::vec2 p = input.pointerPosition() / glm::max(size, glm::vec2(1));
        float glow = input.GetPrimary() ? 0.12f : 0.0f;
        engine::ClearScreen(1.0f, 0.80f + 0.1f * p.y + glow * 0.5f, 0.62f + 0.1f * p.x + glow);
    };
    return engine::RunWindowed(world, options, callbacks);
}
