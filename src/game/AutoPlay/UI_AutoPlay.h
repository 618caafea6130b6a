#pragma once
// The automatic mode's log panel: the last 30 lines the mode logged, newest at the bottom and
// scrolled into view, with buttons to leave the mode ("exit") and to toggle the fast flag
// ("fast", labelled "Fast ON" / "Fast OFF"). AutoPlay makes one when the mode goes on and
// destroys it when it goes off; it is no Togglable.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}
class UI_Button;

class UI_AutoPlay : public engine::Component {
public:
    static constexpr int kMaxLines = 30;
    // Seconds of game time from a new line to scrolling it into view.
    static constexpr float kScrollDelaySeconds = 0.1f;

    engine::Ref<engine::Text> text;
    engine::Ref<UI_Button> btn_fast;  // its text shows the fast flag
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::CanvasGroup> cg_scroll;
    // The lines shown, oldest first.
    std::vector<std::string> textList;

    // A panel named "UI_AutoPlay" under `canvas`, at the top of the screen (the top-left corner
    // when the screen is wide).
    static UI_AutoPlay* Build(engine::GameObject* canvas);

    // Appends a line (dropping the oldest past 30), shows every line after a line break, and
    // scrolls to the bottom 0.1 s later (a pending scroll is replaced).
    void Log(const std::string& message);
    // PrintLog, then the mode off.
    void Exit();
    // "AUTO-----------\n" and the panel's text into the log.
    void PrintLog();
    // Toggles the fast flag and relabels the fast button.
    void Fastforward();
    // Scrolls the log to its bottom.
    void DropScroll();
    // Does nothing.
    void ToggleText() {}
    // "exit" and "fast".
    void ButtonIsPressed(const std::string& id);
};
