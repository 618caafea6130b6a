/*
 * Keeps the latest resolution request in a World's Display; nothing here applies it.
 */
#include "engine/platform/Display.h"

#include "engine/core/World.h"

namespace engine {

Display& Display::Current() { return World::Current().registry.Get<Display>(); }

Display& Display::Of(World& world) { return world.registry.Get<Display>(); }

void Display::SetResolution(int width, int height, bool fullScreen) {
    request.width = width;
    request.height = height;
    request.fullScreen = fullScreen;
    // Rises on every call, so repeating the same size still counts as new.
    ++request.serial;
}

}  // namespace engine
