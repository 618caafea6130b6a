// The touch surface and the thin input layer.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/GeneralScripts/CanvasTouchDetector.h"
#include "game/GeneralScripts/sInput.h"
#include "support/TestWorld.h"

namespace {

// Puts both components on one object. The constructor body runs after the members are initialized,
// so the world already exists when the object is created, and world is declared before input so
// that the input reference is taken from a running world.
class Touch : public ::testing::Test {
protected:
    Touch() {
        auto* go = engine::GameObject::Create("Touch");
        go->AddComponent<CanvasTouchDetector>();
        go->AddComponent<sInput>();
    }
    testing_support::TestWorld world;
    engine::Input& input = engine::Input::Current();
};

TEST_F(Touch, HeldFromThePressUntilTheReleaseWithOneClickFrame) {
    world.Frames(1);
    EXPECT_FALSE(CanvasTouchDetector::isPointerHeld());
    input.SetMouseButton(0, true);
    world.Frames(1);
    EXPECT_TRUE(CanvasTouchDetector::isPointerHeld());
    world.Frames(3);
    EXPECT_TRUE(CanvasTouchDetector::isPointerHeld());
    input.SetMouseButton(0, false);
    world.Frames(1);
    EXPECT_FALSE(CanvasTouchDetector::isPointerHeld());
    EXPECT_TRUE(CanvasTouchDetector::isPointerClick());
    world.Frames(1);
    EXPECT_FALSE(CanvasTouchDetector::isPointerClick());
}

TEST_F(Touch, APressTheInterfaceClaimsIsNotHeld) {
    input.SetMouseButton(0, true);
    world.Frames(1);
    // Called after the press has been seen by a frame. It cancels the hold for the rest of the
    // press, and the release that follows gives no click either.
    CanvasTouchDetector::IgnoreCurrentPress();
    world.Frames(2);
    EXPECT_FALSE(CanvasTouchDetector::isPointerHeld());
    input.SetMouseButton(0, false);
    world.Frames(1);
    EXPECT_FALSE(CanvasTouchDetector::isPointerClick());
}

TEST_F(Touch, LockedInputReadsAsNothing) {
    input.SetMousePosition({120, 300});
    input.SetMouseButton(0, true);
    world.Frames(1);
    EXPECT_EQ(sInput::mousePosition(), glm::vec3(120, 300, 0));
    // mouseVpos is the position as a fraction of the screen size.
    EXPECT_NEAR(sInput::mouseVpos().x, 120.0f / input.screenSize().x, 1e-6f);
    EXPECT_TRUE(sInput::drag());
    // The button stays down throughout. Locking hides the input without clearing it, so unlocking
    // makes Fire1 read as held again with no new press or frame.
    sInput::SetLocked(true);
    EXPECT_EQ(sInput::mousePosition(), glm::vec3(0));
    EXPECT_FALSE(sInput::drag());
    EXPECT_FALSE(sInput::GetButton("Fire1"));
    sInput::SetLocked(false);
    EXPECT_TRUE(sInput::GetButton("Fire1"));
}

TEST_F(Touch, DragDeltaIsInUnitsOfTheShorterScreenSide) {
    input.SetScreen({500, 1000}, 0);
    input.SetMousePosition({100, 100});
    input.SetMouseButton(0, true);
    world.Frames(1);
    // The first frame of a press has no earlier position to compare with, so the delta is zero.
    EXPECT_EQ(sInput::delta(), glm::vec3(0));
    input.SetMousePosition({150, 100});
    world.Frames(1);
    // 50 pixels over the shorter side of 500 give 0.1; dividing by the height of 1000 would give
    // 0.05.
    EXPECT_NEAR(sInput::delta().x, 0.1f, 1e-6f);
    // Pinch compares two frames. This one sets the finger distance to 100, the next widens it to
    // 200, and the ratio is 2.
    input.SetTouches({engine::Touch{0, {0, 0}}, engine::Touch{1, {100, 0}}});
    world.Frames(1);
    input.SetTouches({engine::Touch{0, {0, 0}}, engine::Touch{1, {200, 0}}});
    world.Frames(1);
    EXPECT_TRUE(sInput::isPinching());
    EXPECT_NEAR(sInput::pinch(), 2.0f, 1e-5f);
}

}  // namespace
