#pragma once
// Opens an address outside the program with the desktop's handler for it: a web page in the
// browser, a store page in the store, a "mailto:" address in the mail program. The platform
// answer is SDL_OpenURL. Tests and headless runs set a handler on their World instead, so that
// nothing leaves the machine and the addresses can be checked:
//
//     std::vector<std::string> opened;
//     engine::UrlOpener::Override([&](const std::string& a) { opened.push_back(a); return true; });
//
// Main thread only, like the World.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    // Takes the address and answers whether it was handed on.
    using Handler = std::function<bool(const std::string& address)>;

    // Hands `address` to the current World's handler when it has one, else to the platform.
    // False, with the reason in the log, for an empty address or when the platform refuses it.
    static bool Open(std::string_view address);

    // Makes the current World send addresses to `handler` until ClearOverride or the World's end.
    static void Override(Handler handler);
    static void ClearOverride();

    // The platform's handler, ignoring any override: false with `error` set when it fails.
    static bool OpenWithPlatform(const std::string& address, std::string* error = nullptr);
};

}  // namespace engine
