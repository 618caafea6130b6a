// Screen fitting and layout: the scale fitter, letterboxing, the flexible grid, the lister and
// the components that follow the orientation.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/UI/UI_Lib/FlexGridLayoutGroup.h"
#include "game/UI/UI_Lib/LockViewportRatio.h"
#include "game/UI/UI_Lib/OrientationLayout.h"
#include "game/UI/UI_Lib/RectSwitcher.h"
#include "game/UI/UI_Lib/ScaleFitter.h"
#include "game/UI/UI_Lib/UI_CopyTransform.h"
#include "game/UI/Common/UI_DegenerateLister.h"
#include "game/UI/UI_Lib/UI_Lister.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::RectOf;

namespace {

// A square 800 by 800 screen with one canvas, whose centre is at (400, 400). The world is a
// member, so it is constructed before the constructor body sets the screen and creates objects.
class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        engine::Input::Current().SetScreen({800, 800}, 96);
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // A centred box of that size under the canvas.
    GameObject* Box(glm::vec2 size, GameObject* parent = nullptr) {
        GameObject* o = engine::CreateUIObject("box", parent ? parent : canvas);
        RectOf(*o).sizeDelta = size;
        return o;
    }
    // Runs a layout pass directly, without advancing a frame. Tests that change a rectangle call
    // it before they read what the layout components made of the change.
    void Layout() { engine::UISystem::Current().Layout(); }

    testing_support::TestWorld world;
    GameObject* canvas;
};

TEST_F(LayoutTest, ScaleFitterFitsEnvelopesAndFillsItsParent) {
    struct Case {
        ScaleFitter::AspectMode mode;
        glm::vec2 scale;
    };
    // The parent is 400 by 200 and the design 100 by 100, so the ratios are 4 across and 2 down.
    // Fitting takes the smaller for both axes, enveloping the larger, and filling uses each on its
    // own axis, which distorts the design.
    const Case cases[] = {
        {ScaleFitter::AspectMode::FitInParent, {2, 2}},
        {ScaleFitter::AspectMode::EnvelopeParent, {4, 4}},
        {ScaleFitter::AspectMode::FillInParent, {4, 2}},
    };
    GameObject* parent = Box({400, 200});
    GameObject* design = Box({0, 0}, parent);
    auto* fitter = design->AddComponent<ScaleFitter>();
    fitter->SetSize({100, 100});
    for (const Case& c : cases) {
        fitter->SetAspectMode(c.mode);
        // The scale is read with no layout pass in between, so SetAspectMode has to apply the new
        // mode immediately.
        glm::vec3 s = design->transform().localScale();
        EXPECT_FLOAT_EQ(s.x, c.scale.x) << int(c.mode);
        EXPECT_FLOAT_EQ(s.y, c.scale.y) << int(c.mode);
        EXPECT_EQ(RectOf(*design).sizeDelta, glm::vec2(100, 100));
    }
    // The design keeps its size and sits in the parent's centre.
    fitter->SetAspectMode(ScaleFitter::AspectMode::FitInParent);
    Layout();
    engine::Rect r = RectOf(*design).WorldRect();
    // The world rectangle includes the scale: 100 x 2 = 200, while sizeDelta stays 100.
    EXPECT_NEAR(r.width, 200, 0.1f);
    EXPECT_NEAR(r.center().x, 400, 0.1f);
    EXPECT_NEAR(r.center().y, 400, 0.1f);
}

TEST_F(LayoutTest, ScaleFitterSwitchesToThePortraitSettingsWhenTheParentTurns) {
    GameObject* parent = Box({400, 200});
    GameObject* design = Box({0, 0}, parent);
    auto* fitter = design->AddComponent<ScaleFitter>();
    fitter->m_size = {100, 50};
    fitter->overrideForVertical = true;
    fitter->m_size_v = {50, 100};
    fitter->m_pivot_v = {0.5f, 1};
    fitter->m_padding_v = {10, 0};
    // The fields above are written directly, and this call is what applies them before the checks.
    // The landscape scale is 400 / 100 = 200 / 50 = 4.
    fitter->SetAspectMode(ScaleFitter::AspectMode::FitInParent);
    EXPECT_TRUE(fitter->isHorizontal());
    EXPECT_EQ(RectOf(*design).sizeDelta, glm::vec2(100, 50));
    EXPECT_FLOAT_EQ(design->transform().localScale().x, 4);

    // Only the parent changes here. The fitter has to notice the new shape during the layout pass
    // and take the portrait size and pivot by itself.
    RectOf(*parent).sizeDelta = {200, 400};
    Layout();
    EXPECT_TRUE(fitter->isVertical());
    EXPECT_EQ(RectOf(*design).sizeDelta, glm::vec2(50, 100));
    // The portrait pivot is used for the anchor as well, so the design hangs from the middle of
    // the parent's top edge.
    EXPECT_EQ(RectOf(*design).anchorMax, glm::vec2(0.5f, 1));
    // 50 / 100 < 200 / 400 is false (equal): the height decides, 400 / 100.
    EXPECT_FLOAT_EQ(design->transform().localScale().y, 4);
}

TEST_F(LayoutTest, LetterboxKeepsTheDesignProportionOnWideAndTallScreens) {
    // The design's proportion is 1920 / 1080 = 1.7778 and the screen's is 2, so the width shrinks
    // to 1.7778 / 2 = 0.8889. The remaining 0.1111 is split into two bars of 0.0556.
    engine::ViewportRect wide = LockViewportRatio::Letterbox({1920, 1080}, {2000, 1000});
    EXPECT_NEAR(wide.width, 0.8889f, 1e-4f);
    EXPECT_NEAR(wide.x, 0.0556f, 1e-4f);
    EXPECT_EQ(wide.height, 1);
    // Here the screen is narrower than the design, 1.3333 against 1.7778, so the height shrinks to
    // 0.75 and each bar takes 0.125.
    engine::ViewportRect tall = LockViewportRatio::Letterbox({1920, 1080}, {1600, 1200});
    EXPECT_NEAR(tall.height, 0.75f, 1e-5f);
    EXPECT_NEAR(tall.y, 0.125f, 1e-5f);
    EXPECT_EQ(tall.width, 1);
}

TEST_F(LayoutTest, LockViewportRatioLetterboxesItsCamerasFillsTheBarsAndFollowsTheScreen) {
    engine::Input::Current().SetScreen({2000, 1000}, 96);
    GameObject* content = Box({50, 50});
    auto* camera = GameObject::Create("Main")->AddComponent<engine::Camera>();
    auto* lock = GameObject::Create("Lock")->AddComponent<LockViewportRatio>();
    // The component acts only where the running platform is in its list. All its settings are
    // filled in before the first frame, in which it sets up the cameras and the canvas.
    lock->platforms = {LockViewportRatio::RunningPlatform()};
    lock->cameras = {camera};
    lock->canvases = {canvas->GetComponent<engine::Canvas>()};
    lock->referencePixelSize = {1920, 1080};
    world.Frames(1);
    EXPECT_NEAR(camera->rect.width, 0.8889f, 1e-4f);
    ASSERT_TRUE(lock->fillerCamera);
    EXPECT_EQ(lock->fillerCamera->depth, -10);
    // A mask of 0 selects no layer, so this camera contributes nothing but its grey background,
    // which shows in the bars.
    EXPECT_EQ(lock->fillerCamera->cullingMask, 0);
    EXPECT_EQ(lock->fillerCamera->backgroundColor, glm::vec4(0.5f, 0.5f, 0.5f, 1));
    // The canvas's children moved into a stretched "fitter" holding the design size.
    GameObject* fitter = &content->transform().parent()->gameObject();
    EXPECT_EQ(fitter->name, "fitter");
    EXPECT_EQ(fitter->transform().parent(), &canvas->transform());
    EXPECT_EQ(fitter->GetComponent<ScaleFitter>()->m_size, glm::vec2(1920, 1080));

    // The new screen turns side bars into bars above and below. Nothing is called on the
    // component, so it must follow the screen size on its own.
    engine::Input::Current().SetScreen({1600, 1200}, 96);
    world.Frames(2);
    EXPECT_NEAR(camera->rect.height, 0.75f, 1e-5f);
    EXPECT_NEAR(camera->rect.y, 0.125f, 1e-5f);
}

TEST_F(LayoutTest, LockViewportRatioDoesNothingOnOtherPlatforms) {
    auto* camera = GameObject::Create("Main")->AddComponent<engine::Camera>();
    auto* lock = GameObject::Create("Lock")->AddComponent<LockViewportRatio>();
    // A platform name that never matches. Both the camera's full rectangle and the absence of a
    // filler camera show that the component left everything alone.
    lock->platforms = {"Nowhere"};
    lock->cameras = {camera};
    world.Frames(2);
    EXPECT_EQ(camera->rect.width, 1);
    EXPECT_FALSE(lock->fillerCamera);
}

TEST_F(LayoutTest, FlexGridSharesItsAreaAmongTheCells) {
    GameObject* grid = Box({320, 200});
    auto* layout = grid->AddComponent<FlexGridLayoutGroup>();
    layout->constraint = engine::GridLayoutGroup::Constraint::Flexible;
    layout->spacing = {10, 20};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box({1, 1}, grid));
    // Shapes are columns first, then rows. Five cells in 3 by 2 leave one place empty.
    EXPECT_EQ(layout->Shape(5), glm::ivec2(3, 2));
    Layout();
    EXPECT_FLOAT_EQ(layout->cellSize.x, 100);  // (320 - 2 x 10) / 3
    EXPECT_FLOAT_EQ(layout->cellSize.y, 90);   // (200 - 20) / 2
    // Rows from the top-left: the fourth cell starts the second row.
    engine::Rect first = RectOf(*cells[0]).WorldRect(), fourth = RectOf(*cells[3]).WorldRect();
    engine::Rect box = RectOf(*grid).WorldRect();
    EXPECT_FLOAT_EQ(first.x, box.x);
    EXPECT_FLOAT_EQ(first.max().y, box.max().y);
    EXPECT_FLOAT_EQ(fourth.x, box.x);
    // One row down is a cell height plus the vertical spacing: 90 + 20 = 110.
    EXPECT_FLOAT_EQ(fourth.max().y, box.max().y - 110);

    struct Case {
        engine::GridLayoutGroup::Constraint constraint;
        int count;
        glm::ivec2 shape;
    };
    // Five cells in two fixed columns need three rows, and in two fixed rows three columns. The
    // flexible shape is worked out from the number of cells, so a constraint count of 0 does no
    // harm there.
    const Case shapes[] = {
        {engine::GridLayoutGroup::Constraint::FixedColumnCount, 2, {2, 3}},
        {engine::GridLayoutGroup::Constraint::FixedRowCount, 2, {3, 2}},
        {engine::GridLayoutGroup::Constraint::Flexible, 0, {3, 2}},
    };
    for (const Case& c : shapes) {
        layout->constraint = c.constraint;
        layout->constraintCount = c.count;
        EXPECT_EQ(layout->Shape(5), c.shape) << int(c.constraint);
    }
    // A fixed column count with a square aspect: the height follows the width.
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->useAspectRatio = true;
    layout->aspectRatio = 0.5f;
    Layout();
    // The width is (320 - 10) / 2 = 155 and the height 155 x 0.5 = 77.5. With the aspect in use,
    // the rows no longer share the area's height.
    EXPECT_FLOAT_EQ(layout->cellSize.x, 155);
    EXPECT_FLOAT_EQ(layout->cellSize.y, 77.5f);
}

// A lister whose entries are set straight from the test, so the placement can be checked without
// any pooling. The list does not own the rectangles.
class Entries : public UI_Lister {
public:
    std::vector<engine::RectTransform*> entries;
    std::vector<engine::RectTransform*> GetListEntries() override { return entries; }
};

TEST_F(LayoutTest, ListerPlacesSevenEntriesInTwoRowsOfFiveColumns) {
    GameObject* list = Box({0, 0});
    auto* lister = list->AddComponent<Entries>();
    for (int i = 0; i < 7; ++i) lister->entries.push_back(&RectOf(*Box({20, 10}, list)));
    lister->spacing = 2;
    lister->column = 5;
    lister->layoutElement = list->AddComponent<engine::LayoutElement>();
    lister->ApplyTransform();
    // Reads the position anew at each call, so the same helper serves after the second
    // ApplyTransform too.
    auto at = [&](int i) { return lister->entries[size_t(i)]->anchoredPosition; };
    // Five columns of 20 with 2 between: 108 wide, centred; two rows of 10: 22 tall.
    EXPECT_EQ(at(0), glm::vec2(-44, 6));
    // The outer columns stand at (108 - 20) / 2 = 44 from the centre, with a step of 20 + 2 = 22.
    // The two rows are 10 + 2 = 12 apart, so at 6 and -6.
    EXPECT_EQ(at(4), glm::vec2(44, 6));
    EXPECT_EQ(at(2), glm::vec2(0, 6));
    EXPECT_EQ(at(5), glm::vec2(-44, -6));
    // An incomplete last row keeps the columns of the full one and is not centred: the seventh
    // entry is in the second column, -44 + 22 = -22.
    EXPECT_EQ(at(6), glm::vec2(-22, -6));
    EXPECT_EQ(lister->system().lengthX, 5);
    EXPECT_EQ(lister->system().lengthY, 2);
    EXPECT_FLOAT_EQ(lister->layoutElement->preferredH, 22);

    lister->offset = {1, 2};
    lister->anchor = {0, 1};  // the grid's right end and bottom at the origin
    lister->ApplyTransform();
    // The anchor shifts the grid by half its size, -54 across and 11 up, and the offset is added
    // to that. For the first entry this gives -44 - 54 + 1 = -97 and 6 + 11 + 2 = 19.
    EXPECT_EQ(at(0), glm::vec2(-97, 19));
    EXPECT_EQ(at(6), glm::vec2(-75, 7));
}

TEST_F(LayoutTest, ListerWithAZeroEntrySizeSaysSoAndGoesOn) {
    testing_support::LogCapture log;
    GameObject* list = Box({0, 0});
    auto* lister = list->AddComponent<Entries>();
    lister->entries = {&RectOf(*Box({0, 0}, list)), &RectOf(*Box({0, 0}, list))};
    lister->ApplyTransform();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "entrySize is zero."));
    // The error is logged but does not stop the placement: the column count is still worked out
    // for both entries.
    EXPECT_EQ(lister->system().lengthX, 2);
}

TEST_F(LayoutTest, DegenerateListerShowsThatManyPooledEntries) {
    GameObject* list = Box({0, 0});
    GameObject* entryTemplate = Box({10, 10}, list);
    auto* entry = entryTemplate->AddComponent<UI_DegenerateLister_Entry>();
    // The template is itself a child of the list, so it is switched off to keep it from showing
    // next to the entries.
    entryTemplate->SetActive(false);
    auto* lister = list->AddComponent<UI_DegenerateLister>();
    lister->p_entry = entry;
    lister->SetDegenerated(3);
    EXPECT_EQ(lister->GetListEntries().size(), 3u);
    for (auto* r : lister->GetListEntries()) EXPECT_TRUE(r->gameObject().activeSelf());
    lister->SetDegenerated(1);
    auto entries = lister->GetListEntries();
    ASSERT_EQ(entries.size(), 1u);
    // The grid is placed again for the new number, so a single entry moves to the centre and does
    // not keep its place from the row of three.
    EXPECT_EQ(entries[0]->anchoredPosition, glm::vec2(0, 0));
    // A negative number counts as none. The loop below also covers the inactive template and the
    // pooled entries, which stay children of the list.
    lister->SetDegenerated(-2);
    EXPECT_TRUE(lister->GetListEntries().empty());
    int active = 0;
    for (engine::Transform* t : list->transform().children()) active += t->gameObject().activeSelf();
    EXPECT_EQ(active, 0);
}

TEST_F(LayoutTest, RectSwitcherAndOrientationLayoutFollowTheirRectanglesShape) {
    GameObject* parent = Box({400, 200});
    // These two boxes are only patterns. The switcher copies the size and position of one of them
    // to its own rectangle, chosen by the shape of the parent.
    GameObject* landscape = Box({300, 100}, canvas);
    GameObject* portrait = Box({100, 300}, canvas);
    RectOf(*portrait).anchoredPosition = {5, 6};
    GameObject* switched = Box({1, 1}, parent);
    auto* switcher = switched->AddComponent<RectSwitcher>();
    switcher->landscape = &RectOf(*landscape);
    switcher->portrait = &RectOf(*portrait);

    auto* row = parent->AddComponent<OrientationLayout>();
    Box({10, 10}, parent);
    Layout();
    EXPECT_EQ(RectOf(*switched).sizeDelta, glm::vec2(300, 100));
    EXPECT_FALSE(row->isVertical());
    RectOf(*parent).sizeDelta = {200, 400};
    Layout();
    EXPECT_EQ(RectOf(*switched).sizeDelta, glm::vec2(100, 300));
    EXPECT_EQ(RectOf(*switched).anchoredPosition, glm::vec2(5, 6));
    EXPECT_TRUE(row->isVertical());
    // The switch turns the direction over at once, without a layout pass and although the parent
    // is still taller than wide.
    row->SwitchDirection();
    EXPECT_FALSE(row->isVertical());
}

TEST_F(LayoutTest, CopyTransformFollowsItsTarget) {
    GameObject* target = Box({60, 30});
    RectOf(*target).anchoredPosition = {100, -50};
    GameObject* holder = Box({10, 10});
    RectOf(*holder).anchoredPosition = {-200, 0};
    GameObject* follower = Box({1, 1}, holder);
    follower->AddComponent<UI_CopyTransform>()->target = &RectOf(*target);
    Layout();
    EXPECT_EQ(RectOf(*follower).sizeDelta, glm::vec2(60, 30));
    // The positions are compared in world space because the two have different parents. With the
    // holder at -200 and the target at 100, the follower has to stand 300 to the right of its own
    // parent's centre.
    glm::vec3 a = follower->transform().position(), b = target->transform().position();
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

}  // namespace
