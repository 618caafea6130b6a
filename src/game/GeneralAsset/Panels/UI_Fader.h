#pragma once
// The screen fader: a full-screen coloured image in front of everything whose opacity moves
// from `current` toward `target` at `speed` per second of game time. At most one fade routine
// runs; a second FadeOut or FadeIn while one runs only changes its target, speed and colour,
// and every caller's handle ends when that one fade ends.
//
// Stop() and ForceColor() end the running fade, mark the fader idle (so the next fade starts a
// routine of its own) and release everyone waiting on a handle.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class UI_Fader : public engine::Component {
public:
    float current = 0;  // opacity now, 0..1
    float target = 0;   // opacity the fade moves toward, 0..1
    float speed = 1;    // opacity per second
    engine::Ref<engine::Image> image;
    glm::vec4 color{0, 0, 0, 0};

    // The scene's fader (SceneServices), or nullptr.
    static UI_Fader* instance();
    // A fade routine is running (per World).
    static bool isProcessing();

    // Toward opaque `color` at `speed`; `force` starts from transparent. The handle ends when
    // the fade is over.
    engine::RoutineHandle FadeOut(bool force, float speed, const glm::vec4& color);
    // Toward transparent at `speed`; `force` starts from opaque.
    engine::RoutineHandle FadeIn(bool force, float speed);
    // Jumps to opacity `f` and stays there.
    void SetFadeImmediate(float f);
    // Shows `current`: the image on exactly when it is above 0, in `color` at that opacity.
    void Apply();
    // Ends any fade and shows `value` as it is (its alpha becomes `current`).
    void ForceColor(const glm::vec4& value);
    // Ends any fade where it is.
    void Stop();
    // The image is on (it swallows presses).
    bool IsBlocked() const;
    // A routine that ends as soon as no fade is running.
    engine::RoutineHandle WaitForEnd();

    void Awake() override;

private:
    engine::Routine CR_SetFade();
    engine::Routine CR_WaitForEnd();
    static void SetProcessing(bool value);
};
