/*
 * Connects the World's canvases to its Graphics through an overlay callback. A registry hook owns
 * both the GlUiPass and the overlay's number, so its lifetime decides how long the interface is
 * drawn. Each time the overlay runs, it builds the draw list anew and passes it straight to the
 * pass.
 */
#include "engine/ui/gl/UIRendering.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/gl/GlUiPass.h"
#include "engine/ui/UIShaders.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// Lives in the World's registry; removes its overlay when the World goes.
struct UIRenderingHook {
    explicit UIRenderingHook(World& world) : world(world) {}
    // Removing the overlay here, before the members go, ensures that its callback cannot run with
    // a pointer to a freed pass.
    ~UIRenderingHook() {
        // Only a Graphics that is still there (the registry may be tearing down).
        if (Graphics* graphics = world.registry.Find<Graphics>(); graphics && overlay)
            graphics->RemoveOverlay(overlay);
    }
    World& world;
    int overlay = 0;
    std::unique_ptr<GlUiPass> pass;
};

}  // namespace

bool InstallUIRendering(World& world, std::string* error) {
    // A hook without an overlay does not count as installed, so the set-up below runs for it.
    if (UIRenderingHook* hook = world.registry.Find<UIRenderingHook>(); hook && hook->overlay) return true;
    Graphics& graphics = Graphics::Of(world);
    if (!graphics.backend().drawsAnything()) {
        if (error)
            *error = "the World's renderer draws nothing (" + std::string(graphics.backend().name()) + ")";
        return false;
    }
    UIShaders::RegisterAll();
    UIRenderingHook& hook = world.registry.Get<UIRenderingHook>();
    hook.pass = std::make_unique<GlUiPass>();
    World* w = &world;
    GlUiPass* pass = hook.pass.get();
    hook.overlay = graphics.AddOverlay([w, pass] {
        // Looked up on each call rather than captured, so a World with no UISystem at that moment
        // simply draws no canvases.
        UISystem* ui = w->registry.Find<UISystem>();
        if (!ui) return;
        const UIDrawList& list = ui->BuildDrawList();
        pass->Draw(list, Graphics::Of(*w), float(w->time.time));
    });
    return true;
}

void UninstallUIRendering(World& world) {
    world.registry.Erase<UIRenderingHook>();
}

int UIRenderingDrawCount(World& world) {
    UIRenderingHook* hook = world.registry.Find<UIRenderingHook>();
    // Counts draws, not runs: a run whose material has two passes adds 2, and an empty list resets
    // the count to 0.
    return hook && hook->pass ? hook->pass->lastDrawCount() : 0;
}

}  // namespace engine
