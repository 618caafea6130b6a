// The picture story: four pages, each turned by a tap once it has been shown 0.2 s; the flag
// FirstStoryShown set once, however often it is read.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/Flags/Flags.h"
#include "game/Scripts/Scene/MainScene.h"
#include "game/Story/Story.h"
#include "support/game/MainSceneWorld.h"

namespace {

// The press and the release each get a frame of their own. With no frame between them the button
// would be up again before anything had read it. One tap therefore takes two frames, about 0.03 s.
void Tap(MainSceneWorld& main) {
    auto& input = engine::Input::Current();
    input.SetMousePosition({270, 300});
    input.SetMouseButton(0, true);
    main.world.Frames(1);
    input.SetMouseButton(0, false);
    main.world.Frames(1);
}

TEST(Story, FourPagesEachWaitingForATapAfterAFifthOfASecondThenTheFlagOnce) {
    MainSceneWorld main;
    Story* story = Story::Build(MainScene::Canvas());
    ASSERT_EQ(story->texes.size(), 4u) << "the four pictures of the library";
    EXPECT_FALSE(story->model->gameObject().activeSelf()) << "hidden until entered";
    EXPECT_EQ(story->texts[2], "Now he has to cook \nwith the frying pan alone...");

    // The second reading shows that the story can be entered again from page 0 and that the flag's
    // count stays at 1.
    for (int reading = 0; reading < 2; ++reading) {
        SCOPED_TRACE(reading);
        story->Enter();
        EXPECT_TRUE(story->model->gameObject().activeSelf());
        EXPECT_TRUE(story->dark->gameObject().activeSelf());
        for (int page = 0; page < 4; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(story->currentIndex, page);
            EXPECT_EQ(story->model->texture, story->texes[size_t(page)]);
            EXPECT_EQ(story->text->text(), story->texts[size_t(page)]);
            // This tap ends about 0.03 s into the page and must be ignored. The wait that follows
            // brings the page to about 0.23 s, so the next tap counts.
            Tap(main);  // too soon: within 0.2 s of the page
            EXPECT_EQ(story->currentIndex, page);
            main.world.Seconds(0.2);
            // Checked before the tap that turns the page, so on the fourth page of the first
            // reading the flag must still be unset.
            EXPECT_EQ(Flags::FirstStoryShown().count(), reading == 0 ? 0 : 1);
            Tap(main);
        }
        EXPECT_FALSE(story->IsRunning("Go"));
        EXPECT_EQ(Flags::FirstStoryShown().count(), 1);
        EXPECT_TRUE(story->model->gameObject().activeSelf()) << "the story stays until Exit";
        story->Exit();
        EXPECT_FALSE(story->model->gameObject().activeSelf());
        EXPECT_FALSE(story->text->gameObject().activeSelf());
    }
}

// The same wait and tap are made before and after Exit. The first pair turns page 0 to page 1; the
// second would reach page 2 if the pages were still running. The story was not read to its end, so
// the flag stays at 0.
TEST(Story, ExitStopsThePages) {
    MainSceneWorld main;
    Story* story = Story::Build(MainScene::Canvas());
    story->Enter();
    main.world.Seconds(0.3);
    Tap(main);
    EXPECT_EQ(story->currentIndex, 1);
    story->Exit();
    main.world.Seconds(0.3);
    Tap(main);
    EXPECT_EQ(story->currentIndex, 1);
    EXPECT_EQ(Flags::FirstStoryShown().count(), 0);
}

}  // namespace
