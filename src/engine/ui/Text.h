#pragma once
// A text element of the canvas: the string it shows and whether rich-text colour tags in it
// ("<color=#ff1428>...</color>") are interpreted or shown as written. The canvas renderer draws
// it; this component only holds what is to be drawn.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string initial, bool richText = true);

    const std::string& text() const { return content; }
    // Replaces the shown string (UTF-8). Setting the same string again changes nothing.
    void SetText(std::string value);

    // Interpret colour tags (true) or show them as plain characters.
    bool supportRichText = true;

    // Goes up by one on every change of the string, so a renderer knows when to lay out again.
    uint32_t revision() const { return changes; }

private:
    std::string content;
    uint32_t changes = 0;
};

}  // namespace engine
