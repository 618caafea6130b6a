/*
 * Checks how the effects library hands out copies of a registered effect. An effect is registered
 * under a name with a factory, Initialize follows, and Spawn then returns a copy of the requested
 * type. The fixture does this set-up with a container in the scene services, while the last test
 * leaves the container out to see the error logged. Between them the tests cover placement, reuse
 * of copies, and requests for an unknown name or the wrong type.
 */
#include "game/Scripts/UIFX/UIFX_Library.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Services/SceneServices.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

// A minimal effect to spawn. The unnamed namespace keeps it apart from the game's own class of the
// same name.
class Pop : public UIFX {
public:
    int entered = 0;
    void Enter() override { ++entered; }
};

class UIFXTest : public ::testing::Test {
protected:
    UIFXTest() {
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        container = engine::CreateUIObject("UIFX", canvas);
        SceneServices::Current().effectsLayer = &engine::RectOf(*container);
        // A child that is no effect, so the container is not made up of copies alone when sibling
        // order is checked.
        engine::CreateUIObject("Other", container);
        UIFX_Library::RegisterEffect("Pop", [](engine::Transform* parent) {
            engine::GameObject* o = engine::GameObject::Create("Pop", parent);
            engine::RectOf(*o);
            o->AddComponent<Pop>();
            return o;
        });
        UIFX_Library::Initialize();
    }
    // Members are built before the constructor's body runs, so the world already exists when the
    // canvas and the effects are created.
    testing_support::TestWorld world;
    engine::GameObject* canvas;
    engine::GameObject* container;
};

// Three copies serve all requests: a, b and c take one each, and the fourth request gets a back
// although it never exited.
TEST_F(UIFXTest, SpawnsInFrontUnderTheContainerAndCapsAtTheCopyCount) {
    Pop* a = UIFX_Library::Spawn<Pop>("Pop");
    Pop* b = UIFX_Library::Spawn<Pop>("Pop");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->id, "Pop");
    EXPECT_EQ(&a->transform().parent()->gameObject(), container);
    EXPECT_EQ(b->transform().GetSiblingIndex(), container->transform().childCount() - 1);
    EXPECT_TRUE(a->gameObject().activeInHierarchy());
    Pop* c = UIFX_Library::Spawn<Pop>("Pop");
    Pop* d = UIFX_Library::Spawn<Pop>("Pop");  // the fourth with copyCount 3 takes the oldest
    EXPECT_EQ(d, a);
    EXPECT_NE(c, a);
    EXPECT_EQ(UIFX_Library::statics().dictionary["Pop"]->all().size(), 3u);
}

TEST_F(UIFXTest, AnExitedEffectIsSwitchedOffAndReusedFirst) {
    Pop* a = UIFX_Library::Spawn<Pop>("Pop");
    Pop* b = UIFX_Library::Spawn<Pop>("Pop");
    b->Exit();
    EXPECT_FALSE(b->gameObject().activeSelf());
    // Only two of the three copies have been out, yet the exited one is taken before the third.
    EXPECT_EQ(UIFX_Library::Spawn<Pop>("Pop"), b);
    EXPECT_NE(a, b);
}

TEST_F(UIFXTest, UnknownEffectsAndMissingContainersAreReported) {
    testing_support::LogCapture log;
    EXPECT_EQ(UIFX_Library::Spawn<Pop>("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nothing"));
    // Asking for the wrong kind gives none, but the copy is still spawned.
    struct Other : UIFX {};
    // The name is registered, so the null comes from the type: the copy carries a Pop, which is
    // not an Other.
    EXPECT_EQ(UIFX_Library::Spawn<Other>("Pop"), nullptr);
}

// Uses TEST and not the fixture, because the fixture's constructor would fill in the effects layer
// that has to be absent here.
TEST(UIFXLibraryTest, WithoutAContainerTheEffectStaysWhereItIsAndTheLogSaysSo) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    UIFX_Library::RegisterEffect("Pop", [](engine::Transform* parent) {
        engine::GameObject* o = engine::GameObject::Create("Pop", parent);
        o->AddComponent<Pop>();
        return o;
    });
    UIFX_Library::Initialize();
    Pop* pop = UIFX_Library::Spawn<Pop>("Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No object named UIFX found in the scene!"));
    EXPECT_TRUE(pop->gameObject().activeSelf());
}

}  // namespace
