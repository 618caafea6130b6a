// Any bytes as a string-library source: the XML reader either fails with a reason or gives
// items, whose texts then go through the markup with the same document's snippets, as the
// build's generator does. The bytes also go through the markup as they are.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/SL/SLMarkup.h"
#include "game/SL/SLSource.h"

namespace {

void Markup(std::string_view text, const SLMarkup::SnippetLookup& snippets) {
    SLMarkup::Converted converted = SLMarkup::Convert(text, snippets);
    if (converted.ok()) {
        const std::string shown = SLMarkup::ExpandLineFeeds(converted.text);
        if (shown.size() > converted.text.size()) __builtin_trap();
        if (SLMarkup::RemoveTags(shown).size() > shown.size()) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<SLSource::Item> snippets, items;
    std::string error;
    const bool parsedSnippets = SLSource::Parse(text, snippets, error, "snippet");
    if (!SLSource::Parse(text, items, error)) {
        if (error.empty() || parsedSnippets) __builtin_trap();  // one document, one verdict
        Markup(text, [](std::string_view) { return std::nullopt; });
        return 0;
    }
    std::map<std::string, std::string, std::less<>> byName;
    for (const SLSource::Item& s : snippets) byName[s.id] = s.RawText(LanguageType::En);
    auto lookup = [&byName](std::string_view name) -> std::optional<std::string> {
        auto it = byName.find(name);
        if (it == byName.end()) return std::nullopt;
        return it->second;
    };
    for (const SLSource::Item& item : items)
        for (const auto& [language, raw] : item.texts) Markup(raw, lookup);
    Markup(text, lookup);
    return 0;
}
