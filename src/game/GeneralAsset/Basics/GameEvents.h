#pragma once
// What happens in the game, told to whoever listens: the headless player prints every event as
// one JSON line (docs/play-script.md), tests watch for them. An event is a name and its fields in
// order. In the window nobody listens, and emitting costs one check:
//
//     if (GameEvents::Listening())
//         GameEvents::Emit(GameEvent("Panel").With("name", panel).With("shown", true));
//
// One listener per World. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct GameEvent {
    using Value = std::variant<bool, int64_t, double, std::string>;

    explicit GameEvent(std::string name) : name(std::move(name)) {}

    std::string name;
    std::vector<std::pair<std::string, Value>> fields;

    GameEvent& With(std::string key, bool v) { return Add(std::move(key), Value(v)); }
    GameEvent& With(std::string key, int v) { return Add(std::move(key), Value(int64_t(v))); }
    GameEvent& With(std::string key, int64_t v) { return Add(std::move(key), Value(v)); }
    GameEvent& With(std::string key, float v) { return Add(std::move(key), Value(double(v))); }
    GameEvent& With(std::string key, double v) { return Add(std::move(key), Value(v)); }
    GameEvent& With(std::string key, const char* v) { return Add(std::move(key), Value(std::string(v))); }
    GameEvent& With(std::string key, std::string_view v) { return Add(std::move(key), Value(std::string(v))); }
    GameEvent& With(std::string key, std::string v) { return Add(std::move(key), Value(std::move(v))); }

    // The field `key`, or nullptr.
    const Value* Find(std::string_view key) const;

private:
    GameEvent& Add(std::string key, Value v) {
        fields.emplace_back(std::move(key), std::move(v));
        return *this;
    }
};

class GameEvents {
public:
    using Listener = std::function<void(const GameEvent&)>;

    // Sets the current World's listener (an empty one stops listening); returns the previous.
    static Listener SetListener(Listener listener);
    // Someone listens in the current World.
    static bool Listening();
    // Tells the listener, if any.
    static void Emit(const GameEvent& event);
};
