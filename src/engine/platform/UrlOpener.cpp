#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Per-World handler, kept in the World's registry so a fresh World starts without one.
struct UrlOpenerOverride {
    UrlOpener::Handler handler;
};

}  // namespace

bool UrlOpener::Open(std::string_view address) {
    if (address.empty()) {
        Log::Error("OpenURL: empty address.");
        return false;
    }
    std::string text(address);
    if (World* world = World::CurrentOrNull())
        if (auto* entry = world->registry.Find<UrlOpenerOverride>(); entry && entry->handler) {
            Log::Info("OpenURL " + text);
            return entry->handler(text);
        }
    std::string error;
    if (!OpenWithPlatform(text, &error)) {
        Log::Error("OpenURL " + text + " failed: " + error);
        return false;
    }
    Log::Info("OpenURL " + text);
    return true;
}

void UrlOpener::Override(Handler handler) {
    World::Current().registry.Get<UrlOpenerOverride>().handler = std::move(handler);
}

void UrlOpener::ClearOverride() {
    if (World* world = World::CurrentOrNull()) world->registry.Erase<UrlOpenerOverride>();
}

bool UrlOpener::OpenWithPlatform(const std::string& address, std::string* error) {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    // On Linux SDL runs xdg-open in a child process; it needs no SDL_Init.
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
#else
    if (error) *error = "this SDL cannot open addresses (SDL 2.0.14 or later needed)";
    return false;
#endif
}

}  // namespace engine
