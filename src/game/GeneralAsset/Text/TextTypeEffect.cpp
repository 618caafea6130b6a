#include "game/GeneralAsset/Text/TextTypeEffect.h"

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kTransparent = "<color=#00000000>";

// Bytes of the UTF-8 character that starts with `lead` (1 for a stray continuation byte).
size_t CharLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

}  // namespace

size_t TextTypeEffect::ColourTagAt(std::string_view text, size_t at) {
    if (at >= text.size() || text[at] != '<') return 0;
    if (text.substr(at, kClose.size()) == kClose) return kClose.size();
    if (text.substr(at, kOpen.size()) != kOpen) return 0;
    for (size_t q = at + kOpen.size(); q < text.size(); ++q) {
        if (text[q] == '>') return q - at + 1;
        if (text[q] == '\n') return 0;
    }
    return 0;
}

TextTypeEffect::Sequence::Sequence(std::string wholeText) : whole(std::move(wholeText)) {
    // A "<" after the last ">" opens a tag that never closes: the text ends there. (Every other
    // "<" is closed by the first ">" after it.)
    size_t lastClose = whole.rfind('>');
    size_t dangling = whole.find('<', lastClose == std::string::npos ? 0 : lastClose);
    if (dangling != std::string::npos) whole.resize(dangling);

    // The rest of the text after any character, without colour tags, is a suffix of the whole
    // text stripped once: no colour tag reaches across a character boundary, since a tag ends
    // at the first ">" after its "<", as the typist's tags do.
    stripped.reserve(whole.size());
    strippedFrom.resize(whole.size() + 1);
    for (size_t p = 0; p < whole.size();) {
        size_t tag = ColourTagAt(whole, p);
        if (tag > 0) {
            for (size_t k = 0; k < tag; ++k) strippedFrom[p + k] = uint32_t(stripped.size());
            p += tag;
        } else {
            strippedFrom[p] = uint32_t(stripped.size());
            stripped += whole[p++];
        }
    }
    strippedFrom[whole.size()] = uint32_t(stripped.size());
    typed.reserve(whole.size() + kClose.size());
}

bool TextTypeEffect::Sequence::MoveNext() {
    // Tags go into the typed part whole, with no step of their own. Within one tag at most one
    // colour tag of each kind can end (at its ">"), which keeps the counts those of the
    // patterns over the whole typed part.
    while (at < whole.size() && whole[at] == '<') {
        size_t end = whole.find('>', at);  // always found: dangling tags were cut off
        std::string_view tag(whole.data() + at, end - at + 1);
        for (size_t q = 0; q < tag.size(); ++q) {
            if (tag[q] != '<') continue;
            size_t length = ColourTagAt(tag, q);
            if (length > 0 && tag[q + 1] != '/') {
                ++opened;
                break;
            }
        }
        if (tag.size() >= kClose.size() && tag.substr(tag.size() - kClose.size()) == kClose) ++closed;
        typed += tag;
        at = end + 1;
    }
    if (at >= whole.size()) return false;

    size_t length = std::min(CharLength(static_cast<unsigned char>(whole[at])), whole.size() - at);
    std::string_view character(whole.data() + at, length);
    step.volume = 1;
    step.wait = 0.02f;
    if (character == "*") {
        step.wait = 0.5f;
    } else {
        typed += character;
        if (character == " ") {
            step.volume = 0;
            step.wait = 0.03f;
        } else if (character == "," || character == ".") {
            step.wait = 0.1f;
        }
    }
    at += length;

    const size_t restFrom = strippedFrom[at];
    std::string& text = step.text;
    text.clear();
    text.reserve(typed.size() + kClose.size() + kTransparent.size() + (stripped.size() - restFrom) +
                 kClose.size());
    text += typed;
    if (opened > closed) text += kClose;
    text += kTransparent;
    text.append(stripped, restFrom);
    text += kClose;
    return true;
}
