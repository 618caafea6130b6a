#pragma once
// A list of listeners, invoked in the order they were added. A listener may add or remove
// listeners while the event runs; the change applies from the next Invoke.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        int id = nextId++;
        listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    void Invoke(Args... args) const {
        auto copy = listeners;
        for (auto& [id, l] : copy)
            if (l) l(args...);
    }
    size_t size() const { return listeners.size(); }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
};

}  // namespace engine
