/*
 * Wraps PCRE2 so that callers deal only in offsets and views. The constructor compiles once,
 * Find() runs one search, and FindAll() and FirstMatch() are built on it. FirstMatch() returns a
 * view into the caller's text, which must outlive the result.
 */
#include "game/GeneralAsset/Save/TextPattern.h"

#include <pcre2.h>

#include <cassert>
#include <string>

#include "engine/core/Log.h"

struct TextPattern::Code {
    pcre2_code* compiled = nullptr;
    ~Code() { pcre2_code_free(compiled); }
};

TextPattern::TextPattern(std::string_view pattern) : code(std::make_unique<Code>()) {
    pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
    // A line feed alone ends a line, whatever the library was built with.
    pcre2_set_newline(context, PCRE2_NEWLINE_LF);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code->compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), 0, &error,
                                   &errorOffset, context);
    pcre2_compile_context_free(context);
    // Where assert() is compiled out, the object lives on with a null pattern, and Find() then
    // reports no match.
    if (!code->compiled) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof message);
        engine::Log::Error("Pattern " + std::string(pattern) + " does not compile: " +
                           reinterpret_cast<const char*>(message));
        assert(false && "a built-in pattern does not compile");
    }
}

// Defined here because unique_ptr needs the complete Code type to delete it.
TextPattern::~TextPattern() = default;

std::optional<TextPattern::Match> TextPattern::Find(std::string_view text, size_t start) const {
    // A start equal to the size is allowed, since an empty match can lie at the very end.
    if (!code->compiled || start > text.size()) return std::nullopt;
    // The match data is made anew for each call, so concurrent searches share only the compiled
    // pattern, which matching does not change.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code->compiled, nullptr);
    int rc = pcre2_match(code->compiled, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, 0, data,
                         nullptr);
    std::optional<Match> found;
    if (rc > 0) {
        PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        // The first pair of the vector holds the start and end of the whole match: 3 and 7 become
        // offset 3, length 4.
        found = Match{ovector[0], ovector[1] - ovector[0]};
    } else if (rc != PCRE2_ERROR_NOMATCH) {
        engine::Log::Error("Pattern match failed with code " + std::to_string(rc));
    }
    pcre2_match_data_free(data);
    return found;
}

std::vector<TextPattern::Match> TextPattern::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    size_t start = 0;
    while (start <= text.size()) {
        std::optional<Match> match = Find(text, start);
        if (!match) break;
        matches.push_back(*match);
        start = match->offset + match->length;
        // Without this step an empty match would be found again forever. For "a*" on "baa" the
        // matches are (0,0), (1,2) and (3,0); start then becomes 4, past the size of 3, and the
        // loop ends.
        if (match->length == 0) ++start;
    }
    return matches;
}

std::optional<std::string_view> TextPattern::FirstMatch(std::string_view text) const {
    std::optional<Match> match = Find(text);
    if (!match) return std::nullopt;
    return text.substr(match->offset, match->length);
}
