// Tap to start: the caption blinks until a tap, the first tap is remembered.
#include "game/Scripts/Title.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "support/TestWorld.h"

TEST(Title, WaitsForATapBlinkingAndRemembersTheFirstTap) {
    testing_support::TestWorld world;
    auto* title = engine::GameObject::Create("Title")->AddComponent<Title>();
    title->text = engine::GameObject::Create("caption", &title->transform())->AddComponent<engine::TextMesh>();
    int started = 0;
    title->onStart.AddListener([&] { ++started; });
    world.Frames(1);
    title->Enter();
    auto* caption = title->text->gameObject().GetComponent<engine::MeshRenderer>();
    int off = 0;
    // 300 frames are 5 s. With the caption off for a tenth of the time, about 30 of them count as
    // off, and the check below allows 9 either way.
    for (int i = 0; i < 300; ++i) {
        world.Frames(1);
        if (!caption->isEnabled()) ++off;
    }
    EXPECT_TRUE(title->IsWaiting());
    EXPECT_NEAR(off / 300.0, 0.1, 0.03);
    // firstTime is false until the first tap and true from then on.
    EXPECT_FALSE(title->firstTime);

    auto& input = engine::Input::Current();
    input.SetMouseButton(0, true);
    // The button is held over two frames and released in a third; the whole press must start the
    // game just once.
    world.Frames(2);
    input.SetMouseButton(0, false);
    world.Frames(1);
    EXPECT_FALSE(title->IsWaiting());
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(title->firstTime);
    // The variable starts out false and so does the third argument, so true can only come from the
    // saved data.
    bool stored = false;
    title->prefs.LoadData("firstTime", stored, false);
    EXPECT_TRUE(stored);
}
