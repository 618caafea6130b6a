/*
 * Looks up game texts in a string library that is fetched through a connected source and
 * remembered per World. A name is resolved to an ID, the ID is used as a position in `list`, and
 * the entry's current value then has its line feeds expanded and, on request, values filled in.
 * The order of `list` must therefore match the order of the ids. The same class reads a library
 * from JSON and can regenerate `list` from the sources in `assets`, expanding the snippets in
 * `predefined` on the way.
 */
#include "game/SL/SL.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/args.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/SL/CurrentLanguage.h"
#include "game/SL/SLMarkup.h"
#include "game/SL/SLSource.h"

namespace {

// The library found for a World, remembered after the first successful lookup. Shared with the
// asset library, so it stays valid even if the asset library in use is replaced.
struct SLInstance {
    std::shared_ptr<SL> library;
};

// Folds ASCII letters only; other bytes, such as those of UTF-8 Japanese text, must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Where the library in use comes from (the asset library connects itself: Lib.cpp).
std::function<std::shared_ptr<SL>()>& Source() {
    // Constructed on first use, so another file may connect its source during static
    // initialisation.
    static std::function<std::shared_ptr<SL>()> source;
    return source;
}

std::shared_ptr<SL> FindInAssetLibrary() { return Source() ? Source()() : nullptr; }

lstring ErrorText() { return lstring("ERROR"); }

// Each value is passed as a string, so "{0} of {1}" with "3" and "10" gives "3 of 10", while a
// numeric specifier such as "{:d}" is a format error. On an error, including a placeholder without
// a value, the text is logged and returned with its placeholders unfilled.
std::string Format(const std::string& text, const std::vector<std::string>& subs) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& sub : subs) args.push_back(sub);
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("Cannot format \"" + text + "\" with " + std::to_string(subs.size()) +
                           " values: " + e.what());
        return text;
    }
}

// A language that is missing or not a string becomes an empty text rather than an error.
lstring ReadLstring(const nlohmann::json& j) {
    auto field = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    return lstring(field("en"), field("jp"), field("id"));
}

}  // namespace

// --- the library in use ---

bool SL::ConnectSource(std::function<std::shared_ptr<SL>()> source) {
    // A World that has already remembered a library keeps it; the new source serves only lookups
    // made after this by Worlds without one.
    Source() = std::move(source);
    return true;
}

// The pointer is borrowed from the World's registry entry; without a current World there is no
// library.
SL* SL::instance() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& cached = world->registry.Get<SLInstance>();
    // Only a success is remembered, so a call made before the assets are loaded does not prevent a
    // later one from finding the library.
    if (!cached.library) cached.library = FindInAssetLibrary();
    return cached.library.get();
}

// A library that was found but has no entries counts as not initialised.
bool SL::IsInitialized() {
    const SL* library = instance();
    return library && !library->list.empty();
}

lstring SL::GetLstring(ID id) {
    const SL* library = instance();
    if (!library || library->list.empty()) {
        engine::Log::Error("The string library is not loaded; no text for " + std::string(NameOf(id)));
        return ErrorText();
    }
    // An id beyond the list gives the last entry: with 10 entries, id 12 reads index 9. The empty
    // check above must come first, since clamp needs an upper bound no lower than 0.
    int index = std::clamp(static_cast<int>(id), 0, static_cast<int>(library->list.size()) - 1);
    return library->list[size_t(index)];
}

lstring SL::GetLstring(std::string_view name) {
    std::optional<ID> id = ParseID(name);
    if (!id) {
        engine::Log::Error("No such SL.ID as " + std::string(name));
        return ErrorText();
    }
    return GetLstring(*id);
}

std::string SL::Get(ID id) { return SLMarkup::ExpandLineFeeds(GetLstring(id).value()); }

std::string SL::Get(std::string_view name) { return SLMarkup::ExpandLineFeeds(GetLstring(name).value()); }

// Line feeds are expanded before the values go in, so the values themselves are inserted as given.
std::string SL::Get(ID id, const std::vector<std::string>& subs) { return Format(Get(id), subs); }

std::string SL::Get(std::string_view name, const std::vector<std::string>& subs) {
    return Format(Get(name), subs);
}

// An id outside the table gives an empty name instead of reading past the array, which lets
// GetLstring use it in its message for whatever id it was given.
std::string_view SL::NameOf(ID id) {
    int value = static_cast<int>(id);
    return value >= 0 && value < IDCount ? SL_ID_Names[size_t(value)] : std::string_view();
}

// Scans the names in ID order, so the cost grows with IDCount and the first match wins.
std::optional<SL::ID> SL::ParseID(std::string_view name) {
    for (int i = 0; i < IDCount; ++i)
        if (EqualsIgnoringCase(SL_ID_Names[size_t(i)], name)) return static_cast<ID>(i);
    return std::nullopt;
}

// --- markup ---

std::optional<std::string> SL::Convert(std::string_view text) const {
    // Snippets are looked up in `dic_predefined`, which GenerateEntries fills from `predefined`; a
    // snippet added since then is not found here. Each one is read in the language current at the
    // time of the call.
    SLMarkup::Converted converted = SLMarkup::Convert(text, [this](std::string_view name) {
        auto found = dic_predefined.find(name);
        return found == dic_predefined.end() ? std::nullopt
                                             : std::optional<std::string>(found->second.lstring.value());
    });
    if (!converted.ok()) {
        engine::Log::Error("No snippet named \"" + *converted.missingSnippet + "\" in \"" + std::string(text) + "\"");
        // One unknown snippet fails the whole text, so no partly expanded result is returned.
        return std::nullopt;
    }
    return std::move(converted.text);
}

// --- authoring operations ---

bool SL::GenerateEntries() {
    // Rebuilt on each run to pick up edits to `predefined`. When two snippets share an id, the
    // later one wins.
    dic_predefined.clear();
    for (const Predefined& snippet : predefined) dic_predefined.insert_or_assign(snippet.id, snippet);

    const std::optional<LanguageType> shown = CurrentLanguage::Get();
    if (!shown) {
        engine::Log::Error("GameLanguage.instance is not found.");
        return false;
    }

    // Each text is converted in the language of its element, so a snippet reads in that
    // language; the holder's language is put back however the generation ends.
    struct Restore {
        LanguageType language;
        ~Restore() { CurrentLanguage::Set(language); }
    } restore{*shown};

    // Collected aside and moved into `list` only at the end, so a failure part-way leaves the
    // previous entries in use.
    std::vector<lstring> entries;
    for (const std::string& source : assets) {
        std::vector<SLSource::Item> items;
        std::string error;
        if (!SLSource::Parse(source, items, error)) {
            engine::Log::Error("A string library source does not parse: " + error);
            return false;
        }
        for (const SLSource::Item& item : items) {
            lstring entry;
            for (const auto& [language, raw] : item.texts) {
                // Must precede Convert, because the snippets' values follow the holder's language.
                CurrentLanguage::Set(language);
                std::optional<std::string> text = Convert(raw);
                if (!text) {
                    engine::Log::Error("The string library entry \"" + item.id + "\" cannot be generated.");
                    return false;
                }
                entry[language] = std::move(*text);
            }
            // Entries are appended in source order, then item order. That position is what
            // GetLstring indexes by; `item.id` is used only in the error message.
            entries.push_back(std::move(entry));
        }
    }
    list = std::move(entries);
    return true;
}

// Unlike GenerateEntries, this skips a source that does not parse and goes on, so the keys after
// it move up and no longer line up with positions in `list`.
std::vector<std::string> SL::GetKeyList() const {
    std::vector<std::string> keys;
    for (const std::string& source : assets) {
        std::vector<SLSource::Item> items;
        std::string error;
        if (!SLSource::Parse(source, items, error)) {
            engine::Log::Error("A string library source does not parse: " + error);
            continue;
        }
        for (const SLSource::Item& item : items) keys.push_back(item.id);
    }
    return keys;
}

// An unknown name counts as unused, without a message.
bool SL::IsUsed(std::string_view name) const {
    std::optional<ID> id = ParseID(name);
    return id && IsUsed(*id);
}

bool SL::IsUsed(ID id) const { return std::find(usage.begin(), usage.end(), id) != usage.end(); }

// Duplicate ids are accepted. The new snippet is added last and the stable sort keeps it behind
// its equals, so it is the one GenerateEntries ends up using.
void SL::AddPredefined(std::string id) {
    predefined.push_back({std::move(id), lstring()});
    std::stable_sort(predefined.begin(), predefined.end(),
                     [](const Predefined& a, const Predefined& b) { return a.id < b.id; });
}

void SL::RemovePredefined(std::string_view id) {
    // Removes every snippet with exactly this id, case included.
    std::erase_if(predefined, [&](const Predefined& snippet) { return snippet.id == id; });
    std::stable_sort(predefined.begin(), predefined.end(),
                     [](const Predefined& a, const Predefined& b) { return a.id < b.id; });
}

// --- the produced asset ---

std::unique_ptr<SL> SL::FromJson(std::string_view json, std::string& error) {
    // With exceptions off, malformed text yields a discarded value, which the next test turns into
    // an error.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto list = document.find("list");
    if (list == document.end() || !list->is_array()) {
        error = "no \"list\" array";
        return nullptr;
    }

    auto library = std::make_unique<SL>();
    library->name = "SL";
    for (const nlohmann::json& entry : *list) {
        // Skipping a bad entry would shift all later ones onto the wrong ids, so the whole
        // document is refused.
        if (!entry.is_object()) {
            error = "an entry of \"list\" is not an object";
            return nullptr;
        }
        library->list.push_back(ReadLstring(entry));
    }
    // From here on the fields are optional: a missing or mistyped one is passed over and the
    // library still loads.
    if (auto it = document.find("assets"); it != document.end() && it->is_array())
        for (const nlohmann::json& source : *it)
            if (source.is_string()) library->assets.push_back(source.get<std::string>());
    if (auto it = document.find("predefined"); it != document.end() && it->is_array())
        for (const nlohmann::json& snippet : *it) {
            // A snippet that is an object is kept even without a usable id or text; those parts
            // then stay empty.
            if (!snippet.is_object()) continue;
            Predefined p;
            if (auto id = snippet.find("id"); id != snippet.end() && id->is_string()) p.id = id->get<std::string>();
            if (auto text = snippet.find("lstring"); text != snippet.end() && text->is_object())
                p.lstring = ReadLstring(*text);
            library->predefined.push_back(std::move(p));
        }
    // Used ids are stored by name, and names that match no current ID are dropped quietly.
    if (auto it = document.find("usage"); it != document.end() && it->is_array())
        for (const nlohmann::json& used : *it)
            if (used.is_string())
                if (std::optional<ID> id = ParseID(used.get<std::string>())) library->usage.push_back(*id);
    if (auto it = document.find("lastOpenFileName"); it != document.end() && it->is_string())
        library->lastOpenFileName = it->get<std::string>();

    // A wrong count is only a warning: with too few entries, GetLstring answers the ids past the
    // end with the last one.
    if (library->list.size() != size_t(IDCount))
        engine::Log::Warning("The string library has " + std::to_string(library->list.size()) +
                             " entries for " + std::to_string(IDCount) + " ids; it is out of date.");
    return library;
}

// Logs both kinds of failure itself, an unreadable file and unusable content, and returns null for
// either.
std::unique_ptr<SL> SL::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Cannot read the string library " + path);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::unique_ptr<SL> library = FromJson(text.str(), error);
    if (!library) engine::Log::Error("The string library " + path + " is unusable: " + error);
    return library;
}
