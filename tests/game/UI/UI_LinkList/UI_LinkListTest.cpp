// The link list: one row per link of the settings, named by its index; a completed tap opens
// the row's address, a press alone does not; closing runs the exit action once.
#include "game/UI/UI_LinkList/UI_LinkList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/UrlOpener.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Lib/LinkSettings.h"
#include "support/game/PanelTestScene.h"
#include "game/UI/UI_LinkList/UI_LinkList_Instance.h"

namespace {

class LinkListTest : public ::testing::Test {
protected:
    LinkListTest() {
        // Opened addresses are recorded here and no browser starts. The comma expression stores
        // the address and then returns true, which tells the caller that opening worked.
        engine::UrlOpener::Override([this](const std::string& a) { return opened.push_back(a), true; });
        list = UI_LinkList::Build(scene.canvas);
        scene.Ready();
        // The exit action only counts its calls, so a test can tell one call from two. The wait
        // after it lets the list settle before any input is sent.
        list->Enter([this] { ++exits; });
        scene.Wait(panel_test::kSettle);
    }
    panel_test::PanelScene scene;
    UI_LinkList* list = nullptr;
    std::vector<std::string> opened;
    int exits = 0;
};

TEST_F(LinkListTest, EveryLinkOfTheSettingsIsARowNamedByItsIndex) {
    LinkSettings* settings = LinkSettings::instance();
    ASSERT_NE(settings, nullptr);
    // The tap test reads the link at index 1, so the settings need more than one entry for these
    // tests to mean anything.
    ASSERT_GE(settings->links.size(), 3u);
    for (size_t i = 0; i < settings->links.size(); ++i) {
        engine::GameObject* row = scene.Control("UI_LinkList/" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->GetComponent<UI_LinkList_Instance>()->address, settings->links[i].address);
        EXPECT_EQ(&row->transform().parent()->gameObject(), &list->contents->gameObject());
    }
    // Rows are numbered from 0, so the name equal to the number of links must not exist. This
    // catches a surplus row.
    EXPECT_EQ(scene.Control("UI_LinkList/" + std::to_string(settings->links.size())), nullptr);
}

TEST_F(LinkListTest, ACompletedTapOpensTheRowsAddressAndAPressAloneDoesNot) {
    const std::string second = LinkSettings::instance()->links[1].address;
    auto& input = engine::Input::Current();
    engine::GameObject* row = scene.Control("UI_LinkList/1");
    input.SetMousePosition(engine::RectOf(*row).WorldRect().center());
    input.SetMouseButton(0, true);
    scene.Wait(0.5);
    EXPECT_TRUE(opened.empty()) << "pressed, not released";
    // Released elsewhere: no click.
    input.SetMousePosition({5, 5});
    // One frame with the button still held lets the input system see the pointer away from the row
    // before the release arrives.
    scene.world.Frames(1, panel_test::kStep);
    input.SetMouseButton(0, false);
    scene.Wait(0.5);
    EXPECT_TRUE(opened.empty());

    scene.Tap("UI_LinkList/1");
    scene.Wait(panel_test::kSettle);
    // Comparing the whole list proves that the tap opened exactly one address and that the
    // abandoned press added nothing late.
    EXPECT_EQ(opened, std::vector<std::string>{second});
}

TEST_F(LinkListTest, CloseHidesTheListAndRunsTheExitActionOnce) {
    scene.Tap("UI_LinkList/exit");
    scene.Wait(0.4);
    EXPECT_FALSE(Togglable::IsVisible("UI_LinkList"));
    EXPECT_EQ(exits, 1);
    // Closing again while already closed must not call the action a second time, so a caller may
    // call Exit without checking first.
    list->Exit();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
