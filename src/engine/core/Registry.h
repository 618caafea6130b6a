#pragma once
// A bag of services and static holders keyed by type, owned by a World. Later code keeps what
// a phone engine would keep in statics here (the preference tree, the flags, cached singletons),
// so a fresh World starts clean. Entries are destroyed in reverse order of creation.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class World;

class Registry {
public:
    explicit Registry(World& world) : world(world) {}
    ~Registry() { Clear(); }
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The entry of type T, made on first use: T(World&) when T has that constructor, else T().
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        if constexpr (std::is_constructible_v<T, World&>) {
            return Emplace<T>(world);
        } else {
            return Emplace<T>();
        }
    }

    // The entry of type T, or nullptr when none was made. A vector lookup by a per-type slot
    // number: static accessors call this every frame.
    template <class T>
    T* Find() const {
        size_t slot = SlotOf<T>();
        return slot < fast.size() ? static_cast<T*>(fast[slot]) : nullptr;
    }

    // Makes (or replaces) the entry of type T.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        Erase<T>();
        auto holder = std::unique_ptr<void, void (*)(void*)>(new T(std::forward<Args>(args)...),
                                                            [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(holder.get());
        index[std::type_index(typeid(T))] = entries.size();
        entries.push_back({std::type_index(typeid(T)), SlotOf<T>(), std::move(holder)});
        size_t slot = SlotOf<T>();
        if (fast.size() <= slot) fast.resize(slot + 1, nullptr);
        fast[slot] = raw;
        return *raw;
    }

    template <class T>
    void Erase() {
        auto it = index.find(std::type_index(typeid(T)));
        if (it == index.end()) return;
        size_t at = it->second;
        fast[entries[at].slot] = nullptr;
        auto doomed = std::move(entries[at].object);
        entries.erase(entries.begin() + std::ptrdiff_t(at));
        index.erase(it);
        for (auto& [type, position] : index)
            if (position > at) --position;
        doomed.reset();
    }

    void Clear() {
        while (!entries.empty()) {
            auto doomed = std::move(entries.back().object);
            index.erase(entries.back().type);
            fast[entries.back().slot] = nullptr;
            entries.pop_back();
            doomed.reset();
        }
    }

private:
    struct Entry {
        std::type_index type;
        size_t slot;
        std::unique_ptr<void, void (*)(void*)> object;
    };
    static size_t NextSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    std::vector<void*> fast;  // by slot number
    World& world;
    std::vector<Entry> entries;
    std::unordered_map<std::type_index, size_t> index;
};

}  // namespace engine
