/*
 * Checks that the backdrop adds twice the drag to its position on each frame and keeps its height,
 * with a small script supplying the drag in place of a pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Background/Background.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"
#include "support/TestWorld.h"

// Sets the drag every frame before the backdrop reads it.
class DragScript : public engine::Component {
public:
    glm::vec3 delta{0};
    void Update() override { Move::SetDelta(delta); }
};

TEST(Background, SlidesTwiceAsFarAsTheDrag) {
    testing_support::TestWorld world;
    auto* drag = engine::GameObject::Create("drag")->AddComponent<DragScript>();
    engine::GameObject::Create("pan")->AddComponent<FryingPan>();
    auto* background = engine::GameObject::Create("Background")->AddComponent<Background>();
    background->transform().SetPosition({0, 1, 30});
    world.Frames(1);
    drag->delta = {0.1f, 0, -0.05f};
    world.Frames(10);
    const glm::vec3 p = background->transform().position();
    // Ten frames of 0.1, doubled, give 2; in depth, 30 - 10 * 0.05 * 2 = 29.
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);
    EXPECT_NEAR(p.z, 29.0f, 1e-4f);
}
