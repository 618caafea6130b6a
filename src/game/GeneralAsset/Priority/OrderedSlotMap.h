#pragma once
// A map from string ids to values that keeps a stable, observable order: every id stands in
// the place it took when it was first added. Updating an id keeps its place. Removing an id
// frees its place, and the next new id takes the most recently freed place (freed places are a
// stack); only when no freed place is left does a new id go to the end. Clear() forgets every
// place. The vote holders (PriorityGeneric, PriorityBool, Disjunction, PausePriority) rely on
// this order to break ties and to list their votes, so it must not change.
//
// Places are slots of one vector; a lookup index maps ids to slots. Iteration visits the
// occupied slots in slot order. Not thread-safe (main thread only, like its users).
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Value>
class OrderedSlotMap {
public:
    struct Item {
        std::string id;
        Value value;
    };

    // Number of ids present.
    size_t size() const { return index.size(); }
    bool empty() const { return index.empty(); }

    // The value of `id`, or nullptr when it is absent. The pointer lives until the id is
    // removed or the map is cleared (a later insertion may move the slot vector).
    Value* Find(std::string_view id) {
        auto it = index.find(id);
        return it == index.end() ? nullptr : &slots[it->second]->value;
    }
    const Value* Find(std::string_view id) const {
        auto it = index.find(id);
        return it == index.end() ? nullptr : &slots[it->second]->value;
    }
    bool Contains(std::string_view id) const { return index.find(id) != index.end(); }

    // Inserts `id` with `value`, or overwrites the value of a present id in its place.
    // Returns the stored value.
    Value& Set(std::string_view id, Value value) {
        if (Value* found = Find(id)) {
            *found = std::move(value);
            return *found;
        }
        size_t slot;
        if (!freed.empty()) {
            slot = freed.back();
            freed.pop_back();
            slots[slot].emplace(Item{std::string(id), std::move(value)});
        } else {
            slot = slots.size();
            slots.emplace_back(Item{std::string(id), std::move(value)});
        }
        index.emplace(slots[slot]->id, slot);
        return slots[slot]->value;
    }

    // Inserts `id` with `value` unless the id is present. Returns whether it was inserted.
    bool TryAdd(std::string_view id, Value value) {
        if (Contains(id)) return false;
        Set(id, std::move(value));
        return true;
    }

    // Removes `id`, freeing its place. Returns whether it was present.
    bool Erase(std::string_view id) {
        auto it = index.find(id);
        if (it == index.end()) return false;
        size_t slot = it->second;
        index.erase(it);
        slots[slot].reset();
        freed.push_back(slot);
        return true;
    }

    // Removes every id and forgets every place.
    void Clear() {
        slots.clear();
        freed.clear();
        index.clear();
    }

    // The ids in iteration order, copied (safe to erase while walking the copy).
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        ids.reserve(size());
        for (const Item& item : *this) ids.push_back(item.id);
        return ids;
    }

    // Forward iteration over the present items in place order. Invalidated by Set, Erase, Clear.
    template <bool Const>
    class Iterator {
    public:
        using SlotVector = std::conditional_t<Const, const std::vector<std::optional<Item>>,
                                              std::vector<std::optional<Item>>>;
        using value_type = Item;
        using reference = std::conditional_t<Const, const Item&, Item&>;
        using pointer = std::conditional_t<Const, const Item*, Item*>;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(SlotVector* slots, size_t at) : slots(slots), at(at) { SkipFree(); }
        reference operator*() const { return *(*slots)[at]; }
        pointer operator->() const { return &*(*slots)[at]; }
        Iterator& operator++() {
            ++at;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        void SkipFree() {
            while (at < slots->size() && !(*slots)[at]) ++at;
        }
        SlotVector* slots = nullptr;
        size_t at = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    iterator begin() { return iterator(&slots, 0); }
    iterator end() { return iterator(&slots, slots.size()); }
    const_iterator begin() const { return const_iterator(&slots, 0); }
    const_iterator end() const { return const_iterator(&slots, slots.size()); }

private:
    // Transparent hashing, so lookups by string_view or literal make no temporary string.
    struct IdHash {
        using is_transparent = void;
        size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };

    std::vector<std::optional<Item>> slots;
    std::vector<size_t> freed;  // a stack: back() is the most recently freed place
    std::unordered_map<std::string, size_t, IdHash, std::equal_to<>> index;
};
