/*
 * Turns marked-up source text into rich text by rewriting the whole string in successive passes.
 * Convert drops line breaks, splices in the snippets its callback supplies, then swaps the bracket
 * shorthand for colour tags; a missing snippet ends it early. Expanding line feeds and stripping
 * tags are separate steps left to the caller.
 */
#include "game/SL/SLMarkup.h"

namespace SLMarkup {
namespace {

// `from` must not be empty, or the search would never advance. Text already written to `out` is
// not searched again, so a replacement may contain `from`.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

Converted Convert(std::string_view source, const SnippetLookup& snippets) {
    Converted result;
    if (source.empty()) return result;

    std::string text;
    text.reserve(source.size());
    for (char c : source)
        if (c != '\r' && c != '\n') text.push_back(c);

    // Snippet references, left to right, each from "[>" to the first "]" after it. The inserted
    // snippet text is not searched again.
    if (text.find("[>") != std::string::npos) {
        std::string out;
        out.reserve(text.size());
        size_t start = 0;
        while (true) {
            size_t open = text.find("[>", start);
            if (open == std::string::npos) break;
            size_t close = text.find(']', open + 2);
            if (close == std::string::npos) break;
            // For "a[>k]b", open is 1 and close is 4, so the name is one character from index 3
            // and copying resumes at 5.
            std::string name = text.substr(open + 2, close - open - 2);
            std::optional<std::string> snippet = snippets ? snippets(name) : std::nullopt;
            if (!snippet) {
                result.missingSnippet = std::move(name);
                return result;
            }
            out.append(text, start, open - start);
            out.append(*snippet);
            start = close + 1;
        }
        out.append(text, start, std::string::npos);
        text = std::move(out);
    }

    // The longer openers go before the plain bracket, which would otherwise consume theirs. The
    // inserted tags hold no brackets, so later passes leave them alone.
    ReplaceAll(text, "R[", kRed);
    ReplaceAll(text, "B[", kBlue);
    ReplaceAll(text, "[[", kTeal);
    ReplaceAll(text, "[", kGreen);
    ReplaceAll(text, "]", kClose);
    result.text = std::move(text);
    return result;
}

std::string ExpandLineFeeds(std::string_view text) {
    std::string out(text);
    ReplaceAll(out, "\\n", "\n");
    return out;
}

std::string RemoveTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // A "<" with no ">" before the line ends is kept as ordinary text.
            size_t end = text.find_first_of(">\n", i + 1);
            if (end != std::string_view::npos && text[end] == '>') {
                i = end + 1;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

}  // namespace SLMarkup
