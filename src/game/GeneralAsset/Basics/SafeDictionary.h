#pragma once
// A small map that keeps its entries in insertion order and never fails on a missing key:
// reading one gives Value's default. It carries a save folder's info arguments and the
// developer command parser's arguments, where the written order matters. Every lookup is a
// linear search; these maps hold a handful of entries.
//
// Keys compare with the key type's ==. Add() does not check for an existing key; lookups then
// find the first. A "null" key exists only where the key type has one: a null pointer
// (raw or std::shared_ptr) or an empty std::optional. Use SafeDictionary<std::optional<
// std::string>, V> where text keys may be missing; a plain std::string key is never null.
// Read() and Write() are the forgiving accessors: a null key logs "Key is null." there.
#include <cassert>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace safe_dictionary_detail {
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<T*> : std::true_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
}  // namespace safe_dictionary_detail

template <class Key, class Value>
class SafeDictionary {
public:
    // Whether `key` is the key type's null (always false for types without one).
    static bool IsNullKey(const Key& key) {
        if constexpr (safe_dictionary_detail::IsNullable<Key>::value) return !key;
        else return false;
    }

    // Number of entries (a key added twice counts twice).
    size_t Count() const { return keys.size(); }

    // Whether `key` is present; false for a null key.
    bool ContainsKey(const Key& key) const { return !IsNullKey(key) && IndexOf(key) != npos; }

    // Appends the pair without looking for an existing key.
    void Add(const Key& key, Value value) {
        keys.push_back(key);
        values.push_back(std::move(value));
    }

    // The value at the first position of `key`. The key must be present (asserted; a missing
    // key gives Value's default in builds without asserts).
    Value Get(const Key& key) const {
        size_t at = IndexOf(key);
        assert(at != npos && "SafeDictionary::Get on a missing key");
        return at == npos ? Value{} : values[at];
    }

    // Replaces the value at the first position of `key`, which must be present (asserted; a
    // missing key is ignored in builds without asserts).
    void Set(const Key& key, Value value) {
        size_t at = IndexOf(key);
        assert(at != npos && "SafeDictionary::Set on a missing key");
        if (at != npos) values[at] = std::move(value);
    }

    // Removes the pair at the first position of `key`; a missing key does nothing.
    void Remove(const Key& key) {
        size_t at = IndexOf(key);
        if (at == npos) return;
        keys.erase(keys.begin() + std::ptrdiff_t(at));
        values.erase(values.begin() + std::ptrdiff_t(at));
    }

    // The forgiving read: a null key logs "Key is null." and gives Value's default, a missing
    // key gives the default quietly, otherwise Get(key).
    Value Read(const Key& key) const {
        if (IsNullKey(key)) {
            engine::Log::Error("Key is null.");
            return Value{};
        }
        size_t at = IndexOf(key);
        return at == npos ? Value{} : values[at];
    }

    // The forgiving write: a null key logs "Key is null." and changes nothing; a present key
    // keeps its place and gets the value; a new key is appended.
    void Write(const Key& key, Value value) {
        if (IsNullKey(key)) {
            engine::Log::Error("Key is null.");
            return;
        }
        size_t at = IndexOf(key);
        if (at == npos) Add(key, std::move(value));
        else values[at] = std::move(value);
    }

    // Live views of the keys or the values in insertion order. They read position by position
    // as they go, so a change made while iterating is seen (an entry removed behind the
    // iterator shifts the rest forward).
    template <class T>
    class View {
    public:
        class Iterator {
        public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;
            Iterator() = default;
            Iterator(const std::vector<T>* items, size_t at) : items(items), at(at) {}
            const T& operator*() const { return (*items)[at]; }
            Iterator& operator++() {
                ++at;
                return *this;
            }
            void operator++(int) { ++at; }
            bool operator==(std::default_sentinel_t) const { return at >= items->size(); }

        private:
            const std::vector<T>* items = nullptr;
            size_t at = 0;
        };
        explicit View(const std::vector<T>& items) : items(&items) {}
        Iterator begin() const { return Iterator(items, 0); }
        std::default_sentinel_t end() const { return {}; }

    private:
        const std::vector<T>* items;
    };

    View<Key> Keys() const { return View<Key>(keys); }
    View<Value> Values() const { return View<Value>(values); }
    View<Key> GetKeys() const { return Keys(); }
    View<Value> GetValues() const { return Values(); }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);

    size_t IndexOf(const Key& key) const {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return i;
        return npos;
    }

    std::vector<Key> keys;
    std::vector<Value> values;  // values[i] belongs to keys[i]
};
