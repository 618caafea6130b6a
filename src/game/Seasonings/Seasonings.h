#pragma once
// The seasonings of the scene: every child carrying a Seasoning, in child order. Summon(id, pos)
// presents each one whose id matches (an unknown id does nothing). Published as Seasonings::s().
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Seasoning;

class Seasonings : public engine::Component {
public:
    static Seasonings* s();
    // Found in the scene on first use (made when the scene has none).
    static Seasonings* instance();

    std::vector<engine::Ref<Seasoning>> ssngs;

    void Summon(std::string_view id, const glm::vec3& pos);
    // Collects the Seasoning of each child (done when created).
    void Gather();

    void Awake() override;
};
