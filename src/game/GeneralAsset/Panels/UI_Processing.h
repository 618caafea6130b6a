#pragma once
// The "processing" notice: a panel with one line of text, shown while something slow runs
// (saving, loading a save). No window sounds.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"

class UI_Processing : public UI_Togglable {
public:
    engine::Ref<engine::Text> text;

    // The scene's notice (SceneServices), or nullptr.
    static UI_Processing* instance();

    // Shows the panel with `message`.
    void Enter(const std::string& message);
    void Exit();
};
