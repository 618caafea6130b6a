/*
 * Feeds a canvas element's string and settings to GenerateText, either to fill a mesh or only to
 * measure. Drawing, measuring and layout inputs all start from Settings(), so they agree on font
 * size, wrapping and scale. Nothing is cached except the preferred size, which is as fresh as the
 * last CalculateLayoutInputs().
 */
#include "engine/ui/Text.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() { color = {0.2f, 0.2f, 0.2f, 1}; }

Text::Text(std::string initial, bool richText) : Text() {
    supportRichText = richText;
    // Set directly rather than through SetText, so revision() still starts at 0.
    content = std::move(initial);
}

void Text::SetText(std::string value) {
    if (value == content) return;
    content = std::move(value);
    ++changes;
}

Font& Text::UsedFont() const { return font ? *font : Font::Default(); }

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = fontSize;
    s.alignment = alignment;
    s.richText = supportRichText;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.color = color;
    s.rect = rectTransform().rect();
    // Rasterize at the element's on-screen size so glyphs are crisp after canvas scaling.
    s.pixelsPerUnit = std::max(1e-3f, transform().lossyScale().x);
    return s;
}

void Text::Populate(UIMesh& mesh) const {
    if (content.empty()) return;
    GenerateText(UsedFont(), content, Settings(), &mesh);
}

const Texture* Text::mainTexture() const { return UsedFont().atlas().get(); }

TextMetrics Text::Measure() const { return GenerateText(UsedFont(), content, Settings(), nullptr); }

// The height depends on the rectangle's width at the time of the call, so the width must be
// settled before the wrapped height is meaningful.
void Text::CalculateLayoutInputs() {
    TextSettings s = Settings();
    s.wrap = false;
    TextMetrics unwrapped = GenerateText(UsedFont(), content, s, nullptr);
    TextMetrics wrapped = wrap ? GenerateText(UsedFont(), content, Settings(), nullptr) : unwrapped;
    preferred = {unwrapped.preferredWidth, wrapped.preferredHeight};
}

}  // namespace engine
