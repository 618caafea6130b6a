#pragma once
// The list of the game's links (its website, credits, privacy policy ...), opened from the
// stage select: one row per link of the settings (docs/links.md), named "0", "1", ... in order;
// "exit" closes the list and runs the action given to Enter (the stage select shows itself
// again).
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"

namespace engine {
class GameObject;
}
class LinkSettings;
class UI_LinkList_Instance;

class UI_LinkList : public UI_Togglable {
public:
    static UI_LinkList* instance();
    // Makes the panel under the main canvas, with a row per link of LinkSettings::instance().
    static UI_LinkList* Build(engine::GameObject* canvas);

    // The list's layout area, holding the rows.
    engine::Ref<engine::RectTransform> contents;
    // Run once when the list closes.
    std::function<void()> onExit;

    void Enter(std::function<void()> exitAction);
    // Hides the list and runs the exit action.
    void Exit();
    // "exit": Exit; anything else: nothing.
    void ButtonIsPressed(const std::string& id);

    // Replaces the rows of `contents` with one per link of `settings`.
    void MakeRows(const LinkSettings& settings);
};
