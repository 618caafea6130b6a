#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Background/Background.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"
#include "game/Services/SceneServices.h"
#include "support/TestWorld.h"

// Drags every frame and lets the pan follow (its "Game" vote), as in play.
class DragScript : public engine::Component {
public:
    glm::vec3 delta{0};
    void Update() override { Move::SetDelta(delta); }
};

namespace {
struct Scene {
    testing_support::TestWorld world;
    DragScript* drag = engine::GameObject::Create("drag")->AddComponent<DragScript>();
    FryingPan* pan = engine::GameObject::Create("pan")->AddComponent<FryingPan>();
    Background* background = engine::GameObject::Create("Background")->AddComponent<Background>();
    Scene() {
        SceneServices::Current().fryingPan = pan;
        background->transform().SetPosition({0, 1, 30});
        pan->Enter();
        pan->AllowMove("Game", 1);
        world.Frames(1);
    }
    glm::vec3 backdrop() const { return background->transform().position(); }
};
}  // namespace

TEST(Background, SlidesTwiceAsFarAsThePan) {
    Scene s;
    s.drag->delta = {0.1f, 0, -0.05f};
    s.world.Frames(10);
    const glm::vec3 pan = s.pan->transform().position();
    EXPECT_NEAR(pan.x, 1.0f, 0.11f);  // the pan has followed the drag
    const glm::vec3 p = s.backdrop();
    EXPECT_NEAR(p.x, 2 * pan.x, 1e-4f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);
    EXPECT_NEAR(p.z, 30 + 2 * pan.z, 1e-4f);
}

// Dragging on while the pan stays at its limit used to slide the backdrop on and on, leaving a
// bare band of sky that stayed until a relaunch.
TEST(Background, StaysWhileThePanCannotFollowAndComesHomeWithIt) {
    Scene s;
    s.drag->delta = {0.5f, 0, 0};
    s.world.Frames(60);  // 30 units of drag: the pan stops at its limit after 10
    EXPECT_NEAR(s.pan->transform().position().x, FryingPan::moveLimit, 1e-4f);
    EXPECT_NEAR(s.backdrop().x, 2 * FryingPan::moveLimit, 1e-3f);
    // Forbidden to move: the drag goes on, nothing follows.
    s.pan->ForbitMove("Tutorial", 20);
    s.world.Frames(10);
    EXPECT_NEAR(s.backdrop().x, 2 * FryingPan::moveLimit, 1e-3f);
    // Hidden out of view (a failure): the backdrop keeps its place; put back: home again.
    s.drag->delta = glm::vec3(0);
    s.pan->Hide();
    s.world.Frames(3);
    EXPECT_NEAR(s.backdrop().x, 2 * FryingPan::moveLimit, 1e-3f);
    s.pan->Reset();
    s.world.Frames(2);
    EXPECT_NEAR(s.backdrop().x, 0.0f, 1e-5f);
    EXPECT_NEAR(s.backdrop().z, 30.0f, 1e-5f);
}
