/*
 * Puts buttons, sliders, layout groups and scroll rects through simulated use and checks the
 * values they end with. A test makes its TestWorld first, then a canvas on a 400 by 800 screen,
 * where a box left at the default position is centred on (200, 400). Pointer tests change the
 * state in the shared Input and then run a frame to let the widgets react. The layout test calls
 * UISystem's Layout directly and needs no frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {
GameObject* MakeCanvas() {
    Input::Current().SetScreen({400, 800}, 96);
    auto* root = CreateUIObject("Canvas");
    root->AddComponent<Canvas>();
    return root;
}
// Meant for boxes whose anchors coincide, where sizeDelta is the real size. The Image is the
// graphic the pointer can hit.
GameObject* Box(const char* name, GameObject* parent, glm::vec2 size, glm::vec2 pos = {0, 0}) {
    auto* o = CreateUIObject(name, parent);
    RectOf(*o).sizeDelta = size;
    RectOf(*o).anchoredPosition = pos;
    o->AddComponent<Image>();
    return o;
}
// Press and release get a frame each: set together, the button would already be up when the frame
// read it.
void Tap(TestWorld& world, glm::vec2 at) {
    Input::Current().SetMousePosition(at);
    Input::Current().SetMouseButton(0, true);
    world.Frames(1);
    Input::Current().SetMouseButton(0, false);
    world.Frames(1);
}
}  // namespace

TEST(ButtonTest, ClicksOnlyWhileInteractableThroughItsGroups) {
    TestWorld world;
    auto* canvas = MakeCanvas();
    auto* panel = CreateUIObject("panel", canvas);
    RectOf(*panel).StretchToParent();
    auto* go = Box("button", panel, {100, 50});
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = go->GetComponent<Image>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(world, {200, 400});
    EXPECT_EQ(clicks, 1);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(world, {200, 400});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(go->GetComponent<Image>()->tint, button->disabledColor);
    // The group is opened again so that the next refusal can come only from the button's own flag.
    group->interactable = true;
    button->SetInteractable(false);
    Tap(world, {200, 400});
    EXPECT_EQ(clicks, 1);
}

TEST(SliderTest, PressSetsTheValueWholeNumbersRoundAndListenersHearChanges) {
    TestWorld world;
    auto* canvas = MakeCanvas();
    auto* go = Box("slider", canvas, {200, 20});  // spans x 100..300
    auto* slider = go->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    auto* fill = CreateUIObject("fill", go);
    slider->fillRect = &RectOf(*fill);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    // (176 - 100) / 200 is 0.38, which gives 3.8 on the 0 to 10 scale and rounds to 4. The fill
    // follows the rounded value, so its right anchor lands on 0.4.
    Tap(world, {176, 400});  // 38 % along
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_NEAR(RectOf(*fill).anchorMax.x, 0.4f, 1e-6);
    // A value beyond the range is clamped, and listeners hear the clamped 10, not 99.
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetValue(10);  // no change, no call
    EXPECT_EQ(heard, (std::vector<float>{4, 10}));
}

TEST(LayoutGroupTest, RowSharesSpaceAndGridFillsInRows) {
    TestWorld world;
    auto* canvas = MakeCanvas();
    auto* row = CreateUIObject("row", canvas);
    RectOf(*row).sizeDelta = {300, 50};
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->padding.left = 5;
    h->padding.right = 5;
    auto* a = CreateUIObject("a", row);
    auto* b = CreateUIObject("b", row);
    a->AddComponent<LayoutElement>()->preferredW = 100;
    b->AddComponent<LayoutElement>()->preferredW = 60;
    UISystem::Current().Layout();
    // 290 inner - 10 spacing - 160 preferred = 120 spare, shared equally by the forced expansion.
    EXPECT_NEAR(RectOf(*a).size().x, 160, 1e-3);
    // b gets its 60 plus half of the 120 spare, as a gets 100 plus 60.
    EXPECT_NEAR(RectOf(*b).size().x, 120, 1e-3);
    EXPECT_NEAR(RectOf(*b).WorldRect().x - RectOf(*row).WorldRect().x, 5 + 160 + 10, 1e-3);
    EXPECT_NEAR(RectOf(*a).size().y, 50, 1e-3);

    auto* grid = CreateUIObject("grid", canvas);
    RectOf(*grid).sizeDelta = {250, 400};
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 40};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(CreateUIObject("cell", grid));
    UISystem::Current().Layout();
    Rect gr = RectOf(*grid).WorldRect();
    Rect third = RectOf(*cells[2]).WorldRect();  // two per row: the third starts the second row
    EXPECT_NEAR(third.x, gr.x, 1e-3);
    // World y grows upwards, so the tops are compared: the third cell starts one cell height of 40
    // lower. Five cells in rows of two need three rows, hence the preferred height of 120.
    EXPECT_NEAR(gr.y + gr.height - (third.y + third.height), 40, 1e-3);
    EXPECT_NEAR(g->preferredHeight(), 120, 1e-3);
}

TEST(ScrollRectTest, DragMovesContentButKeepsItOverTheView) {
    TestWorld world;
    auto* canvas = MakeCanvas();
    auto* view = Box("view", canvas, {200, 200});  // 100..300 x, 300..500 y
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    auto* content = CreateUIObject("content", view);
    auto& cr = RectOf(*content);
    // The content is stretched across the view's width and hangs from its top edge. With the pivot
    // at the top too, anchoredPosition.y is how far it has been scrolled up.
    cr.anchorMin = {0, 1};
    cr.anchorMax = {1, 1};
    cr.pivot = {0.5f, 1};
    cr.sizeDelta = {0, 600};
    scroll->content = &cr;
    Input& input = Input::Current();
    input.SetMousePosition({200, 400});
    input.SetMouseButton(0, true);
    world.Frames(1);
    for (int y = 420; y <= 700; y += 20) {
        input.SetMousePosition({200, float(y)});
        world.Frames(1);
    }
    input.SetMouseButton(0, false);
    world.Frames(1);
    // The drag starts where the pointer has moved 10 px (y 420) and ends at 700: 280 up, within
    // the 400 that 600 units of content in a 200 view may rise.
    EXPECT_NEAR(cr.anchoredPosition.y, 280, 1e-3);
    // 1 is the top and 0 the bottom, so a rise of 280 out of 400 leaves 1 - 0.7.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.3f, 1e-3);
    // The second drag takes hold at y 330 with the content at 280 and would add another 280,
    // making 560, which the clamp holds at 400.
    for (int y = 310; y <= 610; y += 20) {
        input.SetMousePosition({200, float(y)});
        if (y == 310) input.SetMouseButton(0, true);
        world.Frames(1);
    }
    input.SetMouseButton(0, false);
    world.Frames(1);
    EXPECT_NEAR(cr.anchoredPosition.y, 400, 1e-3);  // stopped at the content's bottom edge
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(cr.anchoredPosition.y, 0, 1e-3);
    cr.anchoredPosition.y = 900;
    world.Frames(1);
    EXPECT_NEAR(cr.anchoredPosition.y, 900, 1e-3);  // only drags and wheels clamp
}
