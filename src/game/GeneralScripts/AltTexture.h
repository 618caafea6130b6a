#pragma once
// Swaps the main texture of its renderer's own material among a fixed set.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

class AltTexture : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Texture>> textures;

    // Shows textures[i]; an index outside the list logs "index < 0 or more than length" and
    // changes nothing.
    void SetTexture(int i);
};
