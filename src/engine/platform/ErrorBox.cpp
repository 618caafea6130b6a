/*
 * Sends an error message to the current World's handler if it has one, else to SDL's message box,
 * and answers whether it was shown.
 */
#include "engine/platform/ErrorBox.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Per-World handler, kept in the World's registry so a fresh World starts without one.
struct ErrorBoxOverride {
    ErrorBox::Handler handler;
};

}  // namespace

bool ErrorBox::Show(const std::string& title, const std::string& text) {
    // CurrentOrNull lets a message be shown even while no World exists.
    if (World* world = World::CurrentOrNull())
        if (auto* entry = world->registry.Find<ErrorBoxOverride>(); entry && entry->handler)
            return entry->handler(title, text);
    // SDL returns 0 on success; the null parent ties the box to no window.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return true;
    Log::Warning(std::string("No message box: ") + SDL_GetError());
    return false;
}

void ErrorBox::Override(Handler handler) {
    World::Current().registry.Get<ErrorBoxOverride>().handler = std::move(handler);
}

void ErrorBox::ClearOverride() {
    if (World* world = World::CurrentOrNull()) world->registry.Erase<ErrorBoxOverride>();
}

}  // namespace engine
