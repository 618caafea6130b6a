#include "engine/storage/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

std::string Ensured(std::string folder) {
    if (folder.empty()) {
        Log::Error("No persistent data folder: using the working directory.");
        return ".";
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Cannot create the data folder " + folder + ": " + error.message());
    return folder;
}

}  // namespace

std::string DefaultDataPath() {
    if (const char* fromEnvironment = std::getenv("TOSSPAN_DATA_DIR"); fromEnvironment && *fromEnvironment)
        return WithoutTrailingSlash(fromEnvironment);
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL's per-user preference path, worked out as SDL does on these systems, because
    // SDL_GetPrefPath also creates the folder: a tool that only reads must leave no folder behind.
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    if (!base.empty()) return WithoutTrailingSlash(base) + "/Tosspan/Tosspan";
#endif
    // SDL_GetPrefPath needs no SDL_Init; it creates the folder itself.
    char* pref = SDL_GetPrefPath("Tosspan", "Tosspan");
    if (!pref) return {};
    std::string path = WithoutTrailingSlash(pref);
    SDL_free(pref);
    return path;
}

std::string PersistentDataPath(const World& world) {
    if (!world.DataDir().empty()) return Ensured(WithoutTrailingSlash(world.DataDir()));
    return Ensured(DefaultDataPath());
}

std::string PersistentDataPath() {
    if (World* world = World::CurrentOrNull()) return PersistentDataPath(*world);
    return Ensured(DefaultDataPath());
}

}  // namespace engine
