#pragma once
// Lays out a UTF-8 string in a rectangle with a Font: rich-text colour runs
// ("<color=#RRGGBB>" or "#RRGGBBAA", or a colour name, up to "</color>"; <b>, <i> and <size=..>
// are accepted and dropped), line breaks at "\n", word wrapping (Latin at spaces, Japanese
// between characters, never before closing punctuation or small kana), and alignment.
//
// A run in a fully transparent colour ("<color=#00000000>...</color>") is laid out exactly like
// visible text but emits no quads: a message typed out character by character keeps its
// untyped rest in such a run, so the lines are broken once, for the whole text, and nothing
// moves as the typed part grows.
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Font;

struct TextSettings {
    int fontSize = 28;                    // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;                     // wrap at the rectangle's width
    float lineSpacing = 1;                // times the font's line height
    glm::vec4 color{0.2f, 0.2f, 0.2f, 1};
    Rect rect;                            // where to lay out, element-local
    float pixelsPerUnit = 1;              // screen pixels per canvas unit (glyphs are rasterized crisp)
};

struct TextMetrics {
    float preferredWidth = 0;   // widest line without wrapping
    float preferredHeight = 0;  // height of the laid-out lines
    int lineCount = 0;
};

// Fills `mesh` (when given) with one quad per visible glyph and returns the metrics.
TextMetrics GenerateText(Font& font, std::string_view text, const TextSettings& settings, UIMesh* mesh);

// The text without its rich-text tags.
std::string StripRichText(std::string_view text);

}  // namespace engine
