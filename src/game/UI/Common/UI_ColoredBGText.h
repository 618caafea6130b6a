/*
 * Sets a plate's colour, alone or together with its message; a plate or text that is not assigned
 * is skipped, and the other part still changes.
 */
#pragma once
// A text on a coloured plate (a tag, a badge).
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_ColoredBGText : public engine::Component {
public:
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Text> text;

    void SetColorText(const glm::vec4& color, const std::string& message) {
        SetColor(color);
        if (engine::Text* t = text.get()) t->SetText(message);
    }
    void SetColor(const glm::vec4& color) {
        if (engine::Image* bg = img_bg.get()) bg->color = color;
    }
};
