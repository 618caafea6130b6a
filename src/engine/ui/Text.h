#pragma once
// A text element of the canvas: a UTF-8 string drawn with a Font in its rectangle, with
// rich-text colour tags ("<color=#ff1428>...</color>") when supportRichText is on (shown as
// written otherwise), alignment, wrapping and line breaks. Its preferred size (for layout
// groups and size fitters) is the laid-out text's size. Text in a fully transparent run
// ("<color=#00000000>") takes its place in the layout but is not drawn (see TextGenerator.h).
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Font;

class Text : public Graphic, public ILayoutElement {
public:
    Text();
    explicit Text(std::string initial, bool richText = true);

    const std::string& text() const { return content; }
    // Replaces the shown string (UTF-8). Setting the same string again changes nothing.
    void SetText(std::string value);

    // Interpret colour tags (true) or show them as plain characters.
    bool supportRichText = true;
    int fontSize = 28;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    Font* font = nullptr;  // nullptr: Font::Default(); borrowed, the font outlives the text

    // Goes up by one on every change of the string, so a renderer knows when to lay out again.
    uint32_t revision() const { return changes; }

    void Populate(UIMesh& mesh) const override;
    const Texture* mainTexture() const override;
    bool IsAlphaTexture() const override { return true; }

    void CalculateLayoutInputs() override;
    float preferredWidth() const override { return preferred.x; }
    float preferredHeight() const override { return preferred.y; }

    // Lines and size the text takes in its current rectangle.
    TextMetrics Measure() const;

private:
    Font& UsedFont() const;
    TextSettings Settings() const;
    std::string content;
    uint32_t changes = 0;
    glm::vec2 preferred{0};
};

}  // namespace engine
