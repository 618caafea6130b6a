#pragma once
// Debug component that shows the write-lock state. The developer overlay calls OnGUI on every
// immediate-mode GUI pass with its text call.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"

class PrefsDebug : public engine::Component {
public:
    void OnGUI(const std::function<void(std::string_view)>& label);
};
