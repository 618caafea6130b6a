#pragma once
// One dialogue run: the messages shown one after another in the message box, with an optional
// title and pictures. A message may hold several pages separated by "$$".
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"

struct MessageProfile {
    // Speaker or heading; the title is hidden when empty.
    std::string title;
    std::vector<std::string> messages;
    // Small picture beside the text; hidden when absent.
    std::shared_ptr<engine::Sprite> sprite;
    // Large picture above the box; hidden when absent.
    std::shared_ptr<engine::Texture> sprite_large;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    // A tap while typing shows the whole text at once.
    bool allowSkip = true;

    MessageProfile() = default;
    explicit MessageProfile(std::vector<std::string> messages) : messages(std::move(messages)) {}
};
