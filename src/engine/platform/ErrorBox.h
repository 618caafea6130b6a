#pragma once
// A message the player must see before the program ends, in a box of the desktop's own: a game
// started from a menu has no terminal, so a line on stderr alone goes unseen. The platform answer
// is SDL's simple message box, which needs neither a window nor SDL_Init, and waits until the
// player closes it. Tests set a handler on their World instead:
//
//     std::vector<std::string> shown;
//     engine::ErrorBox::Override([&](const std::string&, const std::string& text) { shown.push_back(text); return true; });
//
// Main thread only, like the World.
#include <functional>
#include <string>

namespace engine {

class ErrorBox {
public:
    // Takes the title and the text and answers whether the box was shown.
    using Handler = std::function<bool(const std::string& title, const std::string& text)>;

    // Shows the box through the current World's handler when it has one, else the platform's.
    // False, with the reason in the log, when no box can be shown (no display).
    static bool Show(const std::string& title, const std::string& text);

    // Makes the current World send boxes to `handler` until ClearOverride or the World's end.
    static void Override(Handler handler);
    static void ClearOverride();
};

}  // namespace engine
