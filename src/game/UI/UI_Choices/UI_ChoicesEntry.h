#pragma once
// One answer of the choices panel (UI_Choices::Entry).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Sprite.h"

struct UI_ChoicesEntry {
    std::string title = {};
    // Run when the answer is chosen (may be empty).
    std::function<void()> onSelected = nullptr;
    // Kept with the answer, not shown.
    std::optional<int> price = std::nullopt;
    // Beside the title (may be absent).
    std::shared_ptr<engine::Sprite> icon = nullptr;
    // The icon shown as a half-transparent black silhouette.
    bool shadowMode = false;
};
