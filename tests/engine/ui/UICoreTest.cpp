/*
 * Checks rectangle placement, canvas scaling, pointer dispatch and draw list building on small
 * hierarchies made in code. The helpers fit a canvas to a given screen and hang image boxes under
 * it, and the pointer tests put a probe on each box that appends to one log owned by the test.
 * Pointer helpers write to the shared Input and then run one world frame, during which the events
 * reach the probes. Expected rectangles and pointer positions are in screen pixels, with y up from
 * the bottom-left corner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// FitScreen is called directly, so rectangles can be read before any frame has run. With the
// default zero reference one unit is one pixel.
GameObject* MakeCanvas(glm::vec2 screen, glm::vec2 reference = {0, 0}) {
    Input::Current().SetScreen(screen, 96);
    auto* root = CreateUIObject("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = reference;
    canvas->FitScreen(screen);
    return root;
}

// The anchors keep their defaults, which centre the box on its parent: pos (-100, 0) on a 400 x
// 800 canvas puts the middle at pixel (100, 400).
GameObject* MakeBox(const char* name, GameObject* parent, glm::vec2 pos, glm::vec2 size) {
    auto* o = CreateUIObject(name, parent);
    auto& r = RectOf(*o);
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    o->AddComponent<Image>();
    return o;
}

// Writes the pointer events it receives as "<object>.<event>".
struct Probe : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IBeginDragHandler,
               IDragHandler, IEndDragHandler, IDropHandler {
    // Not owned, and it must be set before the first event, since Note writes through it directly.
    // Several probes share one log so that the order between objects shows too.
    std::vector<std::string>* log = nullptr;
    void Note(const char* e) { log->push_back(gameObject().name + "." + e); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begindrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("enddrag"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
};

// Position and button are both set before the frame runs, so the press is seen at the new place.
void Press(TestWorld& world, glm::vec2 at) {
    Input::Current().SetMousePosition(at);
    Input::Current().SetMouseButton(0, true);
    world.Frames(1);
}
void MoveTo(TestWorld& world, glm::vec2 at) {
    Input::Current().SetMousePosition(at);
    world.Frames(1);
}
// The move and the release fall in the same frame, so the release counts at the new position.
void Release(TestWorld& world, glm::vec2 at) {
    Input::Current().SetMousePosition(at);
    Input::Current().SetMouseButton(0, false);
    world.Frames(1);
}

}  // namespace

TEST(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    TestWorld world;
    auto* canvas = MakeCanvas({400, 800});
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect expectedWorld;
    };
    const Case cases[] = {
        // centred 100x50 box
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {150, 375, 100, 50}},
        // stretched with 10 px margins
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10, 380, 780}},
        // bottom strip 100 px high, pivot at its bottom
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {0, 0}, {0, 0, 400, 100}},
        // top-right corner box, pivot top-right, moved in by 5
        {{1, 1}, {1, 1}, {1, 1}, {60, 40}, {-5, -5}, {335, 755, 60, 40}},
    };
    for (const Case& c : cases) {
        auto* o = CreateUIObject("box", canvas);
        auto& r = RectOf(*o);
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.sizeDelta = c.sizeDelta;
        r.anchoredPosition = c.anchoredPosition;
        // Size is the anchor span plus sizeDelta, and the pivot sits at the anchor point plus
        // anchoredPosition. For the corner box the pivot is (400 - 5, 800 - 5) = (395, 795), and
        // taking off 60 x 40 gives (335, 755).
        Rect w = r.WorldRect();
        EXPECT_NEAR(w.x, c.expectedWorld.x, 1e-3);
        EXPECT_NEAR(w.y, c.expectedWorld.y, 1e-3);
        EXPECT_NEAR(w.width, c.expectedWorld.width, 1e-3);
        EXPECT_NEAR(w.height, c.expectedWorld.height, 1e-3);
    }
}

TEST(CanvasTest, ReferenceResolutionScalesTheCanvas) {
    TestWorld world;
    auto* root = MakeCanvas({1080, 1920}, {540, 960});
    auto* canvas = root->GetComponent<Canvas>();
    // Both axes agree here: 1080 / 540 and 1920 / 960 are 2.
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2);
    EXPECT_NEAR(RectOf(*root).size().x, 540, 1e-3);
    // A 100-unit box is 200 pixels on screen.
    auto* box = MakeBox("box", root, {0, 0}, {100, 100});
    EXPECT_NEAR(RectOf(*box).WorldRect().width, 200, 1e-3);
    // Half-way between matching width and height: 2:1 vs reference 1:1 gives sqrt(2).
    Input::Current().SetScreen({800, 400}, 96);
    // The width ratio is 2 and the height ratio 1; the expected factor is their geometric mean,
    // about 1.414, not the average 1.5. FitScreen is called again to apply the new reference.
    canvas->referenceResolution = {400, 400};
    canvas->FitScreen({800, 400});
    EXPECT_NEAR(canvas->scaleFactor, std::sqrt(2.0f), 1e-4);
}

TEST(PointerDispatchTest, FrontMostCatcherWinsAndNonBlockingGroupsLetRaysThrough) {
    TestWorld world;
    std::vector<std::string> log;
    auto* root = MakeCanvas({400, 800});
    auto* back = MakeBox("back", root, {0, 0}, {300, 300});
    // Both boxes are centred on (200, 400), so each press lies inside both; the later sibling is
    // in front.
    auto* front = MakeBox("front", root, {0, 0}, {100, 100});
    for (auto* o : {back, front}) o->AddComponent<Probe>()->log = &log;

    Press(world, {200, 400});
    Release(world, {200, 400});
    EXPECT_EQ(log, (std::vector<std::string>{"front.down", "front.up", "front.click"}));

    log.clear();
    auto* group = front->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->alpha = 0;
    Press(world, {200, 400});
    Release(world, {200, 400});
    EXPECT_EQ(log, (std::vector<std::string>{"back.down", "back.up", "back.click"}));

    log.clear();
    group->blocksRaycasts = true;  // invisible but blocking: still catches (a blocker)
    // Alpha is still 0 from the step before, so blocksRaycasts alone decides the different
    // outcome.
    Press(world, {200, 400});
    Release(world, {200, 400});
    EXPECT_EQ(log.front(), "front.down");
}

TEST(PointerDispatchTest, ReleaseElsewhereIsNoClickAndDragsEndInDrop) {
    TestWorld world;
    std::vector<std::string> log;
    auto* root = MakeCanvas({400, 800});
    auto* a = MakeBox("a", root, {-100, 0}, {100, 100});
    auto* b = MakeBox("b", root, {100, 0}, {100, 100});
    for (auto* o : {a, b}) o->AddComponent<Probe>()->log = &log;

    // Box a covers x 50 to 150 and b covers 250 to 350. The 20 pixel move stays within a but
    // already starts the drag, giving begindrag and drag in one frame; the next move is over b,
    // yet its drag still goes to a.
    Press(world, {100, 400});
    MoveTo(world, {120, 400});
    MoveTo(world, {300, 400});
    // On release the pressed box gets its up first, then the box underneath gets the drop, and
    // enddrag closes the gesture.
    Release(world, {300, 400});
    EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.begindrag", "a.drag", "a.drag", "a.up", "b.drop",
                                             "a.enddrag"}));
}

TEST(UIDrawListTest, GroupAlphaMultipliesAndOrderIsDepthFirst) {
    TestWorld world;
    auto* root = MakeCanvas({400, 800});
    auto* panel = MakeBox("panel", root, {0, 0}, {200, 200});
    MakeBox("child", panel, {0, 0}, {50, 50});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const UIDrawList& list = UISystem::Current().BuildDrawList();
    // The canvas root has no Image and adds no item, leaving the panel first and its child second.
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_FLOAT_EQ(list.items[0].mesh.vertices[0].color.w, 0.5f);
    // The child is 50 wide around x 200, so it starts at 175; the panel would start at 100, which
    // tells the two apart.
    EXPECT_NEAR(list.items[1].mesh.vertices[0].position.x, 175, 1e-3);  // child's bottom-left, screen px
}
