#pragma once
// Finding the game's controls by name, for drivers that tap them the way a player does (play
// scripts, the autopilot). A name is "<panel>/<id>[/<child>...]": the panel by its registered
// name (or any object of that name in a loaded scene), then each later part below the one before
// (docs/play-script.md, docs/controls.md).
#include <string>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace ControlLookup {

// The control's object, or nullptr.
engine::GameObject* Find(const std::string& path);

// Where a tap on the control lands: the centre of its rectangle, in screen pixels. False, with
// `why` set, when the control is missing, hidden, or covered there by something else (a tap
// would not reach it).
bool TapPoint(const std::string& path, glm::vec2& screen, std::string& why);

// The control exists, is shown and a tap at its centre would reach it.
bool IsTappable(const std::string& path);

}  // namespace ControlLookup
