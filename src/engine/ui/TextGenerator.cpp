/*
 * Turns a UTF-8 string into positioned glyph quads and size metrics. Parse first decodes the text
 * into code points with resolved colours, so the later steps never see tags or bytes. GenerateText
 * then works out the advances, breaks the characters into index ranges (lines), and only when a
 * mesh is given places the glyphs line by line. Measuring and drawing share the same breaking
 * code, so their line counts agree for equal settings. The font is the one object here with state
 * that outlives a call, since glyphs are requested from it at a pixel size.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

namespace {

struct Char {
    char32_t code;
    glm::vec4 color;
};

// Decodes one code point at s[i] and moves i past it. Bad input yields U+FFFD and still advances i
// by at least one, so callers' loops end.
char32_t DecodeOne(std::string_view s, size_t& i) {
    // Reading past the end gives 0, which is not a continuation byte, so a sequence cut off by the
    // end of the string takes the error path below.
    auto byte = [&](size_t k) { return k < s.size() ? uint8_t(s[k]) : uint8_t(0); };
    uint8_t c = byte(i);
    // The lead byte's high bits give the number of continuation bytes: 0xE3 >> 4 is 14, so two
    // follow. A stray continuation byte such as 0x80 matches nothing and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
        ++i;
        return 0xFFFD;
    }
    char32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        uint8_t cc = byte(i + size_t(k));
        if ((cc & 0xC0) != 0x80) {
            // Skips only the bytes accepted so far; the offending byte may start a valid character
            // and is decoded next.
            i += size_t(k);
            return 0xFFFD;
        }
        code = (code << 6) | (cc & 0x3F);
    }
    i += size_t(extra) + 1;
    return code;
}

// Takes the digits without '#'. Six digits leave alpha at 255; out is written only on success.
bool ParseHexColor(std::string_view hex, glm::vec4& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < hex.size() / 2; ++k) {
        unsigned byte = 0;
        for (int d = 0; d < 2; ++d) {
            char ch = hex[k * 2 + size_t(d)];
            int n = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                                     : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
            if (n < 0) return false;
            byte = byte * 16 + unsigned(n);
        }
        v[k] = byte;
    }
    out = glm::vec4(float(v[0]), float(v[1]), float(v[2]), float(v[3])) / 255.0f;
    return true;
}

bool NamedColor(std::string_view name, glm::vec4& out) {
    struct Named {
        const char* name;
        glm::vec4 c;
    };
    static const Named table[] = {
        {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},
    };
    for (auto& n : table)
        if (name == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

// Tries to read a tag at text[i] ('<'); on success applies it and moves i past it.
bool ReadTag(std::string_view text, size_t& i, std::vector<glm::vec4>& colors) {
    // A '<' with no '>' after it is not a tag. On each false return i is untouched, so the caller
    // shows the '<' as plain text.
    size_t close = text.find('>', i);
    if (close == std::string_view::npos) return false;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    if (tag.rfind("color=", 0) == 0) {
        std::string_view value = tag.substr(6);
        if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2)
            value = value.substr(1, value.size() - 2);
        glm::vec4 c;
        bool ok = (!value.empty() && value[0] == '#') ? ParseHexColor(value.substr(1), c) : NamedColor(value, c);
        if (!ok) return false;
        colors.push_back(c);
    } else if (tag == "/color") {
        // The bottom entry is the base colour and must stay, because Parse reads colors.back() for
        // each character. An unmatched closing tag is therefore refused and shown as written.
        if (colors.size() <= 1) return false;
        colors.pop_back();
    } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" || tag.rfind("size=", 0) == 0) {
        // Accepted and dropped: one weight and size per text element.
    } else {
        return false;
    }
    i = close + 1;
    return true;
}

// With rich off, tags go through as ordinary characters. Nested colour tags work as a stack, and
// an unclosed one lasts to the end of the text.
std::vector<Char> Parse(std::string_view text, bool rich, glm::vec4 base) {
    std::vector<Char> out;
    std::vector<glm::vec4> colors{base};
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<' && ReadTag(text, i, colors)) continue;
        char32_t c = DecodeOne(text, i);
        glm::vec4 color = colors.back();
        // A tag replaces the base colour but still fades with it: a tag alpha of 0.5 over a base
        // alpha of 0.5 gives 0.25. Untagged text already carries the base alpha, so it is not
        // multiplied again.
        if (colors.size() > 1) color.w *= base.w;
        out.push_back({c, color});
    }
    return out;
}

// Covers CJK, kana, Hangul syllables and fullwidth forms, scripts where a line may break between
// characters without a space.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Characters that must not begin a line.
bool NoBreakBefore(char32_t c) {
    if (c < 0x80) {
        switch (c) {
        case '!': case '?': case ',': case '.': case ':': case ';': case ')': case ']': case '}': case '%':
            return true;
        default:
            return false;
        }
    }
    // Many of these marks also count as wide, so without this list a line could break right before
    // them.
    static const char32_t list[] = U"、。，．・：；？！ー」』）】〉》〕ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…";
    for (char32_t x : std::u32string_view(list))
        if (x == c) return true;
    return false;
}

struct Line {
    size_t begin, end;  // chars [begin, end), trailing spaces excluded from width
    float width;
};

}  // namespace

// Uses ReadTag, so it removes exactly the tags that Parse would consume. The colour stack is there
// only to tell matched closing tags from unmatched ones; other bytes are copied undecoded.
std::string StripRichText(std::string_view text) {
    std::string out;
    std::vector<glm::vec4> colors{glm::vec4(1)};
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t before = i;
            if (ReadTag(text, i, colors)) continue;
            i = before;
        }
        out += text[i++];
    }
    return out;
}

TextMetrics GenerateText(Font& font, std::string_view text, const TextSettings& settings, UIMesh* mesh) {
    TextMetrics metrics;
    std::vector<Char> chars = Parse(text, settings.richText, settings.color);
    float ppu = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 1;
    // Glyphs are rasterized at screen size and measured back in canvas units: fontSize 28 at 1.5
    // pixels per unit asks for 42-pixel glyphs, and each pixel then counts as 1/1.5 units.
    int pixelSize = std::max(1, int(std::lround(float(settings.fontSize) * ppu)));
    float unit = 1.0f / ppu;  // canvas units per pixel
    float lineHeight = font.LineHeight(pixelSize) * unit * settings.lineSpacing;
    float ascent = font.Ascent(pixelSize) * unit;

    // Each character's advance (with the kerning to the next one), worked out once.
    std::vector<float> advances(chars.size(), 0.0f);
    for (size_t k = 0; k < chars.size(); ++k) {
        char32_t c = chars[k].code;
        // A newline keeps its zero advance and asks for no glyph.
        if (c == '\n') continue;
        advances[k] = font.GetGlyph(c, pixelSize).advance * unit;
        if (k + 1 < chars.size()) advances[k] += font.Kerning(c, chars[k + 1].code, pixelSize) * unit;
    }
    auto advanceOf = [&](size_t k) { return advances[k]; };

    // Break into lines.
    std::vector<Line> lines;
    float maxWidth = settings.rect.width;
    size_t lineStart = 0;
    float width = 0;
    size_t lastBreak = std::string::npos;  // chars before this index fit on the line
    float unwrappedWidest = 0, unwrappedLine = 0;
    // Trailing spaces are left out so that they don't shift centred or right-aligned lines.
    auto widthOf = [&](size_t b, size_t e) {
        float w = 0;
        while (e > b && (chars[e - 1].code == ' ' || chars[e - 1].code == '\n')) --e;
        for (size_t k = b; k < e; ++k) w += advanceOf(k);
        return w;
    };
    for (size_t k = 0; k < chars.size(); ++k) {
        char32_t c = chars[k].code;
        if (c == '\n') {
            lines.push_back({lineStart, k, widthOf(lineStart, k)});
            unwrappedWidest = std::max(unwrappedWidest, unwrappedLine);
            unwrappedLine = 0;
            lineStart = k + 1;
            width = 0;
            lastBreak = std::string::npos;
            continue;
        }
        float a = advanceOf(k);
        unwrappedLine += a;
        // A break may come before this character: after a space, or between wide characters.
        if (k > lineStart && !NoBreakBefore(c) &&
            (chars[k - 1].code == ' ' || IsWide(c) || IsWide(chars[k - 1].code)))
            lastBreak = k;
        // The 0.01 slack absorbs rounding, so text given exactly its preferred width stays on one
        // line. Spaces may overhang the edge, and k > lineStart guarantees at least one character
        // per line, however narrow the rectangle.
        if (settings.wrap && maxWidth > 0 && width + a > maxWidth + 0.01f && c != ' ' && k > lineStart) {
            // Without a usable break point, as in a word longer than the line, the cut falls right
            // before the character that overflowed.
            size_t cut = lastBreak != std::string::npos && lastBreak > lineStart ? lastBreak : k;
            lines.push_back({lineStart, cut, widthOf(lineStart, cut)});
            lineStart = cut;
            while (lineStart < chars.size() && chars[lineStart].code == ' ') ++lineStart;
            width = 0;
            // Characters between the cut and k move to the new line, so their advances are counted
            // again. In "aaa bbb" overflowing at the last b, the cut is at the first b and width
            // restarts as that of "bbb".
            for (size_t j = lineStart; j <= k && j < chars.size(); ++j) width += advanceOf(j);
            lastBreak = std::string::npos;
            continue;
        }
        width += a;
    }
    // The last line has no newline to close it. It is added even when empty, so empty text still
    // measures one line high, and a trailing newline adds a blank line.
    lines.push_back({lineStart, chars.size(), widthOf(lineStart, chars.size())});
    unwrappedWidest = std::max(unwrappedWidest, unwrappedLine);

    metrics.lineCount = int(lines.size());
    metrics.preferredWidth = unwrappedWidest;
    metrics.preferredHeight = lineHeight * float(lines.size());
    if (!mesh) return metrics;

    int a = int(settings.alignment);
    // The alignment value is read as a 3 by 3 grid, column from a % 3 and row from a / 3. A value
    // of 5 gives alignX 1 and alignY 0.5: right-aligned, vertically centred.
    float alignX = float(a % 3) * 0.5f, alignY = float(a / 3) * 0.5f;
    const Rect& r = settings.rect;
    // y grows upwards, so the text hangs from top. alignY 0 puts top at the rectangle's upper
    // edge; 1 puts the last line's bottom at the lower edge.
    float top = r.y + r.height - (r.height - metrics.preferredHeight) * alignY;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float penX = r.x + (r.width - line.width) * alignX;
        float baseline = top - ascent - lineHeight * float(li);
        // Snap the baseline to whole pixels so glyphs stay crisp.
        penX = std::round(penX * ppu) / ppu;
        baseline = std::round(baseline * ppu) / ppu;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Char& ch = chars[k];
            if (ch.code == '\n') continue;
            const Glyph& g = font.GetGlyph(ch.code, pixelSize);
            // A fully transparent glyph keeps its place but draws nothing (and gives mesh
            // effects such as shadows nothing to copy).
            if (g.size.x > 0 && g.size.y > 0 && ch.color.w > 0) {
                glm::vec2 lo{penX + g.bearing.x * unit, baseline + (g.bearing.y - g.size.y) * unit};
                glm::vec2 hi = lo + g.size * unit;
                mesh->AddQuad(lo, hi, g.uv.min(), g.uv.max(), ch.color);
            }
            penX += advanceOf(k);
        }
    }
    return metrics;
}

}  // namespace engine
