#include "RenderFlag.h"

#include <cstdio>
#include <cstring>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/gl/UIRendering.h"
#include "game/Tools/Scenario/Scenario.h"
#include "game/Scripts/Zoom.h"

bool RenderFlag::Parse(int& i, int argc, char** argv, std::string& error) {
    if (std::strcmp(argv[i], "--render") == 0) {
        if (i + 1 >= argc) {
            error = "--render needs a file name";
            return true;
        }
        out = argv[++i];
        return true;
    }
    if (std::strcmp(argv[i], "--size") == 0) {
        int w = 0, h = 0;
        char extra = 0;
        if (i + 1 >= argc || std::sscanf(argv[i + 1], "%dx%d%c", &w, &h, &extra) != 2 || w < 1 || h < 1 ||
            w > 8192 || h > 8192) {
            error = "--size needs WIDTHxHEIGHT, e.g. 540x960";
            return true;
        }
        ++i;
        width = w;
        height = h;
        return true;
    }
    return false;
}

bool RenderFlag::Attach(Scenario& scenario, std::string& error) {
    if (out.empty()) return true;
    std::unique_ptr<engine::GlContext> made = engine::GlContext::CreateOffscreen(width, height, &error);
    if (!made) {
        error = "no offscreen GL context: " + error;
        return false;
    }
    // Kept until the process ends, never destroyed: tearing a Mesa context down unloads its
    // driver with allocations still out, which the sanitizer run's leak checker cannot place.
    static engine::GlContext* kept = nullptr;
    kept = made.release();
    context = std::shared_ptr<engine::GlContext>(kept, [](engine::GlContext*) {});
    const int w = width, h = height;
    const std::string path = out;
    auto failure = saveError;
    auto done = saved;
    scenario.onStart = [w, h, failure](engine::World& world) {
        std::string why;
        if (!engine::GlRenderBackend::Install(world, w, h, &why)) *failure = "no renderer: " + why;
        // The canvases draw after the cameras.
        else if (!engine::InstallUIRendering(world, &why)) *failure = "no interface drawing: " + why;
        // Only the last frame is drawn (in onFinished).
        engine::Graphics::Of(world).renderEveryFrame = false;
    };
    scenario.onFinished = [path, failure, done, w, h](engine::World& world) {
        if (!failure->empty()) return;
        // The view the window's zoom gives this screen, now that nothing reads the drag any more.
        if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = Zoom::FieldOfViewFor(w, h);
        engine::Graphics& graphics = engine::Graphics::Of(world);
        graphics.RenderFrame();
        std::string why;
        if (!graphics.SaveScreenshot(path, &why)) *failure = "cannot save " + path + ": " + why;
        else *done = true;
        // The GPU objects go with the World, while the context still lives.
    };
    return true;
}

bool RenderFlag::Finish(std::string& error) const {
    if (out.empty()) return true;
    if (!saveError->empty()) {
        error = *saveError;
        return false;
    }
    if (!*saved) {
        error = "no frame was drawn";
        return false;
    }
    return true;
}
