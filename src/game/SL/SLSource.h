#pragma once
// Reader of the string library's XML sources. A source may be any XML document: every element
// named "item" in it, at any depth and in document order, is one entry. Its attribute "id" names
// the entry, and its child elements "english", "japanese" and "indonesian" hold the texts (their
// inner text with entities decoded, markup not yet resolved). Other children are ignored.
// The snippet file uses the same shape with elements named "snippet".
//
// Kept free of the engine so the build's generator (tools/sl_gen) can compile it as well.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/SL/LanguageType.h"

class SLSource {
public:
    struct Item {
        std::string id;  // empty when the element has no "id" attribute
        // The language children in document order, with their raw texts. A language may appear
        // twice (the later one wins) or not at all (its text is empty).
        std::vector<std::pair<LanguageType, std::string>> texts;

        // The raw text of the last child of that language, or "" when there is none.
        std::string RawText(LanguageType language) const;
    };

    // Parses one XML source text and appends its elements named `element` to `items`.
    // Returns false, with the parser's reason and byte offset in `error`, on a malformed document.
    static bool Parse(std::string_view xml, std::vector<Item>& items, std::string& error,
                      std::string_view element = "item");
};
