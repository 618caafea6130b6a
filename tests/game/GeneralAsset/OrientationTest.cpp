/*
 * Tests how the Orientation service tells its listeners which way the screen is turned. A listener
 * hears the current type at once when it registers, then again when a frame finds a type different
 * from the last one reported. The tests set the screen size, step frames through the world and
 * compare the full list each listener has heard, so a missing or extra report fails. Resetting the
 * current type to None forces a new report without a turn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/render/Graphics.h"
#include "game/GeneralAsset/Display/Orientation.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

namespace {
// A listener that is also a component, so it goes away when its game object is destroyed.
class Listener : public engine::Component, public IOrientationListener {
public:
    std::vector<OrientationType> heard;
    void Orient(OrientationType type) override { heard.push_back(type); }
};

// A listener with no game object behind it; the service must accept it through the interface
// alone.
class PlainListener : public IOrientationListener {
public:
    std::vector<OrientationType> heard;
    void Orient(OrientationType type) override { heard.push_back(type); }
};

using T = OrientationType;
}  // namespace

TEST(Orientation, TellsEveryListenerOncePerTurnAndALateOneAtOnce) {
    testing_support::TestWorld world;
    // Taller than wide, so the first frame should find Portrait.
    engine::Graphics::Current().SetScreenSize(1080, 1920);
    Orientation* orientation = testing_support::MakeService(&SceneServices::orientation, "Orientation");
    auto* a = engine::GameObject::Create("a")->AddComponent<Listener>();
    PlainListener b;
    orientation->Register(a);
    orientation->Register(&b);
    orientation->Register(a);  // once only, but told again
    // Each Register call answers with None, as no frame has run yet.
    EXPECT_EQ(a->heard, (std::vector<T>{T::None, T::None}));
    // Three frames with an unchanged screen give a single report.
    world.Frames(3);
    EXPECT_EQ(a->heard, (std::vector<T>{T::None, T::None, T::Portrait})) << "the first frame always reports";
    EXPECT_TRUE(Orientation::isVertical());

    engine::Graphics::Current().SetScreenSize(1920, 1080);
    world.Frames(2);
    EXPECT_EQ(a->heard.back(), T::Landscape);
    // Two None from the two registrations, then Portrait and Landscape; being registered twice
    // does not double the later reports.
    EXPECT_EQ(a->heard.size(), 4u);
    EXPECT_EQ(b.heard, (std::vector<T>{T::None, T::Portrait, T::Landscape}));
    EXPECT_TRUE(Orientation::isHorizontal());
    EXPECT_NEAR(Orientation::GetRatio(), 1920.0f / 1080.0f, 1e-6f);

    PlainListener late;
    orientation->Register(&late);
    // It hears the current type instead of None, and nothing of the earlier turns.
    EXPECT_EQ(late.heard, (std::vector<T>{T::Landscape}));
    // The listeners a, b and late; the repeated registration of a adds no entry.
    EXPECT_EQ(orientation->listenerCount(), 3);
}

TEST(Orientation, DropsDestroyedListenersAndReportsAgainAfterAReset) {
    testing_support::TestWorld world;
    engine::Graphics::Current().SetScreenSize(800, 600);
    Orientation* orientation = testing_support::MakeService(&SceneServices::orientation, "Orientation");
    auto* gone = engine::GameObject::Create("gone")->AddComponent<Listener>();
    auto* kept = engine::GameObject::Create("kept")->AddComponent<Listener>();
    orientation->Register(gone);
    orientation->Register(kept);
    world.Frames(1);
    // The pointer gone must not be used after this; the frame that follows lets the removal take
    // effect.
    engine::Destroy(&gone->gameObject());
    world.Frames(1);
    // The screen-fit refresh asks for a new report.
    Orientation::SetCurrentType(T::None);
    world.Frames(1);
    // One None at registration, one Landscape from the first frame and one after the reset; the
    // frame in between adds nothing.
    EXPECT_EQ(kept->heard, (std::vector<T>{T::None, T::Landscape, T::Landscape}));
    EXPECT_EQ(orientation->listenerCount(), 1);
    // A square screen counts as landscape.
    EXPECT_EQ(Orientation::TypeOf(600, 600), T::Landscape);
}
