#pragma once
// Saves the preference tree when the application goes to the background, regains focus or quits,
// once start-up has allowed it (allowSave). A flushing tree write each time; going to the
// background or regaining focus while writing is locked saves nothing, quitting always flushes
// what was already written.
#include "engine/core/Component.h"

class FocusManager : public engine::Component {
public:
    // False until start-up finishes; while false, focus and quit events save nothing.
    bool allowSave = false;

    // The scene's FocusManager (SceneServices); nullptr, with the error "FocusManager not found." once per World,
    // when its builder made none.
    static FocusManager* instance();

    // A flushing tree write, unless writing is locked.
    void Save();

    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
};
