#pragma once
// The seasonings of the scene: every child carrying a Seasoning, in child order. Summon(id, pos)
// presents each one whose id matches (an unknown id does nothing). One in the scene.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Seasoning;

class Seasonings : public engine::Component {
public:
    // The scene's seasonings (SceneServices::seasonings): s() is nullptr when there are none,
    // instance() tells it too, as the error "Seasonings not found." (once).
    static Seasonings* s();
    static Seasonings* instance();

    std::vector<engine::Ref<Seasoning>> ssngs;

    void Summon(std::string_view id, const glm::vec3& pos);
    // Collects the Seasoning of each child (done when created).
    void Gather();

    void Awake() override;
};
