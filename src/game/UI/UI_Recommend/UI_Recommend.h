#pragma once
// A panel recommending the maker's other games: "open" opens the maker's page in the app store
// (a setting, docs/links.md), "exit" closes the panel and runs the action given to Enter.
// Nothing in the game opens it.
#include <functional>
#include <string>

#include "game/GeneralAsset/Panels/UI_Togglable.h"

namespace engine {
class GameObject;
}

class UI_Recommend : public UI_Togglable {
public:
    static UI_Recommend* instance();
    // Makes the panel under the main canvas: the root "UI_Recommend" with its controls "open"
    // and "exit".
    static UI_Recommend* Build(engine::GameObject* canvas);

    // Run once when the panel closes.
    std::function<void()> onExit;

    void Enter(std::function<void()> exitAction);
    // "exit": Exit; "open": the store page; anything else: nothing.
    void ButtonIsPressed(const std::string& id);
    // Hides the panel and runs the exit action.
    void Exit();
};
