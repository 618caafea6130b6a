/*
 * Connects the immediate-mode interface to the World's Graphics. Installing creates a GL pass for
 * the interface's ImGui context, keeps it in a registry hook and adds an overlay callback that
 * feeds it the current draw data and font serial. Erasing the hook undoes both.
 */
#include "engine/ui/gl/ImmediateGuiRendering.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/gl/GlImmediateGuiPass.h"
#include "engine/ui/ImmediateGui.h"

namespace engine {

namespace {

// Lives in the World's registry, made after the ImmediateGui it draws (so it goes first: the
// registry destroys in reverse order, and the pass must shut down before its ImGui context).
struct ImmediateGuiRenderingHook {
    explicit ImmediateGuiRenderingHook(World& world) : world(world) {}
    // The body runs before the members are destroyed, so the overlay, whose callback holds a raw
    // pointer to the pass, is removed before the pass is freed. An overlay of 0 means none was
    // added.
    ~ImmediateGuiRenderingHook() {
        if (Graphics* graphics = world.registry.Find<Graphics>(); graphics && overlay) graphics->RemoveOverlay(overlay);
    }
    World& world;
    int overlay = 0;
    std::unique_ptr<GlImmediateGuiPass> pass;
};

}  // namespace

bool InstallImmediateGuiRendering(World& world, std::string* error) {
    if (ImmediateGuiRenderingHook* hook = world.registry.Find<ImmediateGuiRenderingHook>(); hook && hook->overlay)
        return true;
    Graphics& graphics = Graphics::Of(world);
    if (!graphics.backend().drawsAnything()) {
        if (error) *error = "the World's renderer draws nothing (" + std::string(graphics.backend().name()) + ")";
        return false;
    }
    ImmediateGui& gui = ImmediateGui::Of(world);
    std::unique_ptr<GlImmediateGuiPass> pass = GlImmediateGuiPass::Create(gui.context(), error);
    if (!pass) return false;
    // The hook is made only after the pass exists, so a failed start leaves no hook behind and a
    // later call can try again.
    ImmediateGuiRenderingHook& hook = world.registry.Get<ImmediateGuiRenderingHook>();
    hook.pass = std::move(pass);
    World* w = &world;
    GlImmediateGuiPass* drawer = hook.pass.get();
    hook.overlay = graphics.AddOverlay([w, drawer] {
        ImmediateGui* g = w->registry.Find<ImmediateGui>();
        if (g) drawer->Draw(g->drawData(), g->fontSerial());
    });
    return true;
}

void UninstallImmediateGuiRendering(World& world) { world.registry.Erase<ImmediateGuiRenderingHook>(); }

}  // namespace engine
