#pragma once
// The string library's markup, as pure text functions. The build's generator (tools/sl_gen) and
// the library's own authoring operations (SL::GenerateEntries) share them, so an entry reads the
// same whichever of the two produced it.
//
// Markup in a source text:
//   line breaks (CR LF, LF, CR)  removed: XML sources may wrap lines freely
//   [>name]                      the text of the snippet `name`, in the language being converted
//   R[  B[  [[  [                opening colour tags: red, blue, teal, green
//   ]                            "</color>"
//   backslash n                  a line feed, but only when the text is fetched (ExpandLineFeeds)
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace SLMarkup {

// Rich-text tags of the engine's text element.
inline constexpr std::string_view kRed = "<color=#ff1428>";
inline constexpr std::string_view kBlue = "<color=#156aff>";
inline constexpr std::string_view kTeal = "<color=#1f8589>";
inline constexpr std::string_view kGreen = "<color=#459900>";
inline constexpr std::string_view kClose = "</color>";

// The text of the snippet `name` in the language being converted, or nothing when there is no
// snippet of that name.
using SnippetLookup = std::function<std::optional<std::string>(std::string_view name)>;

struct Converted {
    std::string text;
    // The name of the first [>name] reference that named no snippet; when set, `text` is
    // unusable and the conversion has failed.
    std::optional<std::string> missingSnippet;

    bool ok() const { return !missingSnippet.has_value(); }
};

// Applies the markup. Order matters and is fixed: line breaks go first, then every shortest
// [>name] is replaced in one pass (a snippet's own [>..] is not expanded again, but its colour
// markup is), then "R[", "B[", "[[", "[" and "]" are each replaced over the whole text in that
// order. So "FOR[x]" is red (the R is taken as markup) and "[[x]]" closes twice.
Converted Convert(std::string_view source, const SnippetLookup& snippets);

// Every backslash-n pair (two characters) becomes a line feed.
std::string ExpandLineFeeds(std::string_view text);

// Removes every shortest run from "<" to the next ">" on the same line: all rich-text tags.
std::string RemoveTags(std::string_view text);

}  // namespace SLMarkup
