#include "engine/platform/SystemLanguage.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/World.h"

namespace engine {
namespace {

// Per-World override, kept in the World's registry so a fresh World starts without one.
struct SystemLanguageOverride {
    std::optional<std::string> code;
};

}  // namespace

std::string SystemLanguage::Code() {
    if (World* world = World::CurrentOrNull())
        if (auto* entry = world->registry.Find<SystemLanguageOverride>(); entry && entry->code)
            return *entry->code;
    return QueryPlatform();
}

void SystemLanguage::Override(std::string code) {
    World::Current().registry.Get<SystemLanguageOverride>().code = std::move(code);
}

void SystemLanguage::ClearOverride() {
    if (World* world = World::CurrentOrNull()) world->registry.Erase<SystemLanguageOverride>();
}

std::string SystemLanguage::QueryPlatform() {
    std::string code;
    // SDL reads the desktop's language list (on Linux: LANGUAGE, then the locale variables);
    // it needs no SDL_Init.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = CodeFromLocale(locales[0].language);
        SDL_free(locales);
    }
    if (code.empty()) code = FromEnvironment([](const char* name) { return std::getenv(name); });
    return code;
}

std::string SystemLanguage::FromEnvironment(const EnvironmentReader& getenv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv ? getenv(name) : nullptr;
        if (!value || !*value) continue;
        // A set variable decides even when it names no language ("C"): that is the user's locale.
        return CodeFromLocale(value);
    }
    return "";
}

std::string SystemLanguage::CodeFromLocale(std::string_view locale) {
    size_t end = locale.find_first_of("_-.@");
    std::string_view language = locale.substr(0, end);
    if (language == "C" || language == "POSIX") return "";
    std::string code;
    for (char c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        code.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    }
    return code;
}

}  // namespace engine
