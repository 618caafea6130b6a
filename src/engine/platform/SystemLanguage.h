#pragma once
// The device's language, as a lower-case ISO 639 language code: "en", "ja", "id", ... or "" when
// the device does not say. The platform answer is the first of the user's preferred locales as
// SDL reports them, else the POSIX locale environment (LC_ALL, then LC_MESSAGES, then LANG).
// Tests and replays set an override on their World so no answer depends on the machine.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SystemLanguage {
public:
    // The current World's override when it has one, else the platform's answer.
    static std::string Code();

    // Makes the current World answer `code` (lower-cased as given: "ja", "id", "" for unknown)
    // until ClearOverride or the World's end. Main thread only, like the World.
    static void Override(std::string code);
    static void ClearOverride();

    // The platform's answer, ignoring any override.
    static std::string QueryPlatform();

    // The environment part of the platform's answer, reading variables through `getenv`
    // (a stand-in in tests). The first of LC_ALL, LC_MESSAGES, LANG that names a language wins.
    using EnvironmentReader = std::function<const char*(const char* name)>;
    static std::string FromEnvironment(const EnvironmentReader& getenv);

    // The language part of a locale name: "ja_JP.UTF-8" and "ja-JP" give "ja"; "C", "POSIX"
    // and "" give "".
    static std::string CodeFromLocale(std::string_view locale);
};

}  // namespace engine
