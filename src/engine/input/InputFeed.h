#pragma once
// One feeding call of Input, as a value: what the platform (or a test, or a replay) handed the
// frame, in order. A recorder keeps them (Input::SetFeedListener); a replay applies them again
// (ApplyTo), and Input then holds exactly what it held in the recorded run.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"

namespace engine {

struct InputFeed {
    enum class Kind {
        MousePosition,  // position
        MouseButton,    // button, held
        Touches,        // touches (the whole set)
        Key,            // key, held
        Text,           // text
        Scroll,         // scroll (notches)
        Screen,         // position (size in pixels), dpi
        ReleaseAll,     // nothing else
    };

    Kind kind = Kind::MousePosition;
    glm::vec2 position{0};
    int button = 0;
    bool held = false;
    KeyCode key = KeyCode::None;
    std::string text{};
    float scroll = 0;
    float dpi = 96;
    std::vector<Touch> touches{};

    // Makes the call this feed stands for on `input`.
    void ApplyTo(Input& input) const;
};

}  // namespace engine
