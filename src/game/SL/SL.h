#pragma once
// The string library: the game's list of texts in three languages, addressed by SL::ID or by
// its name, with the colour markup already resolved. One library asset exists, found in the
// asset library under "SL".
//
// The list is produced from XML sources (assets/sl/) when the game is built, by tools/sl_gen
// with the same markup rules as GenerateEntries below; the running game only reads it. SL::ID
// is generated from the sources' item ids into _SL.h, in source order.
//
//     std::string msg = SL::Get(SL::ID::FM_Success);        // current language, \n expanded
//     std::string n = SL::Get("Result_Cooked", {"87"});      // "{0}" replaced by "87"
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/SL/_SL.h"
#include "game/SL/lstring.h"

class SL : public engine::Object {
public:
    // The entries: the value is the index into `list`.
    using ID = SL_ID;
    static constexpr int IDCount = SL_ID_Count;

    // A named snippet, referenced from source texts as [>id].
    struct Predefined {
        std::string id;
        ::lstring lstring;
    };

    // The XML source texts, in library order.
    std::vector<std::string> assets;
    // The entries; entry k is the text of ID value k.
    std::vector<::lstring> list;
    // The snippets, kept sorted by id.
    std::vector<Predefined> predefined;
    // Snippet id -> snippet, built by GenerateEntries.
    std::map<std::string, Predefined, std::less<>> dic_predefined;
    // Entries known to be shown somewhere (bookkeeping for the authoring tools).
    std::vector<ID> usage;
    // The source file last opened by the authoring tools.
    std::string lastOpenFileName;

    // --- the library in use ---

    // The library asset, looked up in the asset library under "SL" on first use and kept for
    // the current World; nullptr when absent or not a string library. Owned by the asset library.
    static SL* instance();
    // Whether the library asset exists and has its list.
    static bool IsInitialized();
    // Where instance() looks on first use: the asset library, above this folder, connects its
    // lookup once as the program starts (Lib.cpp); always true.
    static bool ConnectSource(std::function<std::shared_ptr<SL>()> source);

    // The entry at `id`, the index clamped to the list. "ERROR" in every language (and an error
    // in the log) when there is no library or its list is empty.
    static ::lstring GetLstring(ID id);
    // The entry whose ID name matches `name` ignoring case; "ERROR" in every language (and an
    // error in the log) for a name that is no ID.
    static ::lstring GetLstring(std::string_view name);

    // The entry's text in the current language, every backslash-n pair turned into a line feed.
    static std::string Get(ID id);
    static std::string Get(std::string_view name);
    // As Get, then "{0}", "{1}", ... replaced by subs[0], subs[1], ...; "{{" and "}}" are literal
    // braces. A text that does not format (a stray brace, a placeholder past the end of `subs`)
    // is returned unformatted, with an error in the log.
    static std::string Get(ID id, const std::vector<std::string>& subs);
    static std::string Get(std::string_view name, const std::vector<std::string>& subs);

    // The name of an ID value ("FM_Success"); "" for a value outside the enumeration.
    static std::string_view NameOf(ID id);
    // The ID whose name matches `name` ignoring case.
    static std::optional<ID> ParseID(std::string_view name);

    // --- markup ---

    // `text` with the markup resolved (see SLMarkup.h), snippets taken from dic_predefined in the
    // current language. Nothing, with an error in the log, when a [>name] names no snippet.
    std::optional<std::string> Convert(std::string_view text) const;

    // --- authoring operations ---

    // Rebuilds `list` from `assets`: each item's texts converted in the language of their
    // element (the current language is switched for each and restored afterwards), so snippets
    // read in the right language. Needs the language holder. Returns false, leaving `list` as it
    // was, when there is no holder, a source does not parse or a snippet is missing.
    bool GenerateEntries();
    // The "id" attributes of all items of `assets`, in source order.
    std::vector<std::string> GetKeyList() const;
    // Whether `usage` holds the entry; false for a name that is no ID.
    bool IsUsed(std::string_view name) const;
    bool IsUsed(ID id) const;
    // Appends a snippet with that id and empty texts, then sorts the snippets by id.
    void AddPredefined(std::string id);
    // Removes every snippet with that id, then sorts the snippets by id.
    void RemovePredefined(std::string_view id);

    // --- the produced asset (docs/string_library.md) ---

    // Reads a library from the JSON that tools/sl_gen writes. Nothing, with the reason in
    // `error`, when the text is not such a library.
    static std::unique_ptr<SL> FromJson(std::string_view json, std::string& error);
    // FromJson of a file's content; nothing (and an error in the log) when it cannot be read.
    static std::unique_ptr<SL> LoadFile(const std::string& path);
};
