#pragma once
// A compiled regular expression (PCRE2, 8-bit, no UTF mode: bytes in, bytes out) with the
// match semantics the save formats rely on: "." stops at a line feed, "$" also matches before a
// final line feed, lookbehinds see the text before the start offset. Thread-safe to share.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class TextPattern {
public:
    // Compiles `pattern`; a pattern that does not compile is a programming error (asserted).
    explicit TextPattern(std::string_view pattern);
    ~TextPattern();
    TextPattern(const TextPattern&) = delete;
    TextPattern& operator=(const TextPattern&) = delete;

    struct Match {
        size_t offset = 0;
        size_t length = 0;
    };

    // The first match at or after `start`.
    std::optional<Match> Find(std::string_view text, size_t start = 0) const;
    // Every match, left to right; after an empty match the next search starts one byte on.
    std::vector<Match> FindAll(std::string_view text) const;
    // The text of the first match, or nothing.
    std::optional<std::string_view> FirstMatch(std::string_view text) const;

private:
    struct Code;
    std::unique_ptr<Code> code;
};
