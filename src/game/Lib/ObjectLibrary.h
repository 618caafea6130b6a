#pragma once
// A list of named assets (or scene objects) with lookup by name ignoring case, listing and a
// random pick. The library reads the list it was built on (owned by its owner, which keeps it
// alive and unchanged in place); the name map is built from it on first lookup and never
// rebuilt, so items appended later are enumerated but not found by name.
//
// T is the item type, Handle how the list refers to one (std::shared_ptr<T> for assets, a raw
// pointer or engine::Ref for scene objects). An item's name is its `name` member or Name().
// Names compare ignoring ASCII case. Empty handles in the list are skipped by the map.
//
//     ObjectLibrary<engine::Sprite> icons(list);
//     std::shared_ptr<engine::Sprite> star = icons.GetByID("star");   // also "STAR", "Star"
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Lib/TypeName.h"

// The name a library files an item under.
template <class T>
std::string LibraryItemName(const T& item) {
    if constexpr (requires { item.Name(); }) return std::string(item.Name());
    else return std::string(item.name);
}

// ASCII lower case, as every library lookup compares.
inline std::string LibraryLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

template <class T, class Handle = std::shared_ptr<T>>
class ObjectLibrary {
public:
    // Keeps a reference to `list`; the map is built on first use.
    explicit ObjectLibrary(const std::vector<Handle>& list) : list(&list) {}

    // Where the items came from (informational; nothing reads it).
    std::string resourcePath;

    // The item whose name equals `id` ignoring case, or an empty handle with an error in the
    // log: "ID cannot be null or empty." for an empty id, "The collection of <T> is empty.
    // id=<id>" for an empty list, "no such <full T> as <lower-cased id>" for an unknown id.
    Handle GetByID(std::string_view id) const {
        if (id.empty()) {
            engine::Log::Error("ID cannot be null or empty.");
            return Handle{};
        }
        if (list->empty()) {
            engine::Log::Error("The collection of " + ShortTypeName<T>() + " is empty. id=" + std::string(id));
            return Handle{};
        }
        std::string key = LibraryLowerCase(id);
        const auto& map = Map();
        auto it = map.find(key);
        if (it == map.end()) {
            engine::Log::Error("no such " + FullTypeName<T>() + " as " + key);
            return Handle{};
        }
        return it->second;
    }
    Handle operator[](std::string_view id) const { return GetByID(id); }

    // Whether an item of that name exists, ignoring case (quiet).
    bool Contains(std::string_view id) const { return Map().count(LibraryLowerCase(id)) != 0; }

    // The list itself, in library order.
    const std::vector<Handle>& GetList() const { return *list; }
    // A copy of the list.
    std::vector<Handle> GetArray() const { return *list; }
    // Number of entries in the list (empty handles included).
    int Count() const { return int(list->size()); }

    // The item at floor(v * Count * 0.99) for v uniform in [0, 1]: the factor keeps the index
    // below Count when v is 1, and makes the last item a little rarer than the others.
    // An empty library gives an empty handle and an error in the log.
    Handle GetRandom() const { return GetRandom(engine::Random::Current()); }
    Handle GetRandom(engine::Random& random) const {
        if (list->empty()) {
            engine::Log::Error("The collection of " + ShortTypeName<T>() + " is empty; nothing to pick.");
            return Handle{};
        }
        float v = random.value();
        size_t index = size_t(std::floor(v * float(list->size()) * 0.99f));
        return (*list)[index < list->size() ? index : list->size() - 1];
    }

    auto begin() const { return list->begin(); }
    auto end() const { return list->end(); }

private:
    const std::unordered_map<std::string, Handle>& Map() const {
        if (!mapBuilt) {
            mapBuilt = true;
            for (const Handle& item : *list) {
                if (!item) continue;
                std::string key = LibraryLowerCase(LibraryItemName(*item));
                // Two names equal ignoring case cannot share the map: the first keeps the name.
                if (!map.emplace(key, item).second)
                    engine::Log::Error("The collection of " + ShortTypeName<T>() + " has two items named " + key +
                                       " (ignoring case); the later one cannot be found by name.");
            }
        }
        return map;
    }

    const std::vector<Handle>* list;
    mutable std::unordered_map<std::string, Handle> map;
    mutable bool mapBuilt = false;
};
