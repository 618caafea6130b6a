#pragma once
// The choices panel: a question over a column of answer buttons ("UI_Choices/0",
// "UI_Choices/1", ... in entry order), each with its own action; choosing one runs it and
// closes the panel. Once AllowCancel has been called, a tap beside the window or on its close
// button ("UI_Choices/cancel", shown only then) closes it without an answer. Callers wait on
// isProcessing:
//
//     choices->Enter(SL::Get("WatchVideo"), {{SL::Get("Yes"), [&] { accepted = true; }},
//                                            {SL::Get("No")}});
//     co_await engine::While([&] { return choices->isProcessing; });
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"
#include "game/GeneralScripts/ObjectPool.h"
#include "game/UI/UI_Choices/UI_ChoicesEntry.h"
#include "game/UI/UI_Choices/UI_Choices_Button.h"

namespace engine {
class GameObject;
}

class UI_Choices : public UI_Togglable {
public:
    using Entry = UI_ChoicesEntry;
    // Canvas units between two buttons of the column.
    static constexpr float kButtonGap = 5;

    // The button template (kept switched off).
    engine::Ref<UI_Choices_Button> p_btn;
    // Copies of the template, made on first use under `parent`.
    std::optional<ObjectPool<UI_Choices_Button>> pool;
    // The button column.
    engine::Ref<engine::Transform> parent;
    // The question's object; its text is in a child.
    engine::Ref<engine::GameObject> messageText;
    bool allowCancel = false;
    // The close button, shown while cancelling is allowed.
    engine::Ref<engine::GameObject> cancelControl;
    // From Enter until an answer is chosen or the panel is cancelled.
    bool isProcessing = false;

    // The scene's choices panel, or nullptr with "UI_Choices not found.".
    static UI_Choices* instance();
    // The panel "UI_Choices" under the main canvas.
    static UI_Choices* Build(engine::GameObject* canvas);

    // Shows the question (hidden when empty) and one button per entry, in order.
    void Enter(const std::string& message, const std::vector<Entry>& entries);
    // Lets Cancel close the panel (until the next Enter) and shows the close button.
    void AllowCancel();
    // Exit when cancelling is allowed; nothing otherwise.
    void Cancel();
    // isProcessing false, every button switched off, the panel hidden.
    void Exit();
};
