#pragma once
// The key names of a play script's "key" and "hold" (docs/play-script.md): "Escape", "Return",
// "Space", "Left Shift", "F1" ... "F12", a letter or a digit.
#include <optional>
#include <string>

#include "engine/input/Input.h"

namespace PlayScriptKeys {

// The key a name means; none for a name the format does not know.
std::optional<engine::KeyCode> FromName(const std::string& name);

}  // namespace PlayScriptKeys
