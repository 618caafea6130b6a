#pragma once
// The banner message: a coloured band across the middle of the screen with one line of text
// and a scrolling stripe above and below it. It pops open from a tenth of its height with an
// overshoot (0.5 s), stays a second and closes by itself; the play controller shows the
// stage's success and failure with it. A new Enter restarts it. Callers wait on isProcessing.
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"

namespace engine {
class GameObject;
}

class UI_FancyMessage : public UI_Togglable {
public:
    // Seconds of the opening, and of the banner standing open.
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kShownSeconds = 1.0f;
    // What the stripes' colour has over the band's, on each of red, green, blue and alpha.
    static constexpr float kStripeLift = 0.2f;

    engine::Ref<engine::Text> text;
    // The stripes above and below the band; their textures scroll sideways.
    engine::Ref<engine::RawImage> side_top;
    engine::Ref<engine::RawImage> side_bottom;
    // The band.
    engine::Ref<engine::Image> inner;
    // The band's area, scaled vertically as it opens.
    engine::Ref<engine::RectTransform> model;
    bool isProcessing = false;

    // The scene's banner, or nullptr with "UI_FancyMessage not found.".
    static UI_FancyMessage* instance();
    // The panel "UI_FancyMessage" under the main canvas.
    static UI_FancyMessage* Build(engine::GameObject* canvas);

    // Shows `message` on a band of `col` (the stripes `col` + 0.2) and starts the pop.
    void Enter(const std::string& message, const glm::vec4& col);
    // Stops the pop and hides the banner.
    void Exit();

private:
    engine::Routine CR_Enter();
    engine::Routine CR_Slide();
};
