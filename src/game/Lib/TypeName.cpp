/*
 * Demangles the names in std::type_info through the C++ ABI and cuts the leading namespaces for
 * the short form.
 */
#include "game/Lib/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // Cut the namespaces, but not inside template arguments ("Box<engine::Object>" stays whole).
    size_t depth = 0, cut = 0;
    // Each "::" at depth 0 moves the cut past it: "engine::AudioClip" gives cut 8, leaving
    // "AudioClip".
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>' && depth > 0) --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}
