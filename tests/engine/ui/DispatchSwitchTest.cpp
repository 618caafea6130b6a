// The interface's pointer dispatch switched off (the developer console does it while open).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Writes one letter per event: d(own) u(p) c(lick) b(egin drag) e(nd drag) x (exit) n (enter).
class Trace : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
              public IPointerEnterHandler, public IPointerExitHandler, public IBeginDragHandler, public IDragHandler,
              public IEndDragHandler {
public:
    // Letters are appended in call order, so comparing one string checks both which events arrived
    // and in what sequence.
    std::string events;
    void OnPointerDown(PointerEventData&) override { events += 'd'; }
    void OnPointerUp(PointerEventData&) override { events += 'u'; }
    void OnPointerClick(PointerEventData&) override { events += 'c'; }
    void OnPointerEnter(PointerEventData&) override { events += 'n'; }
    void OnPointerExit(PointerEventData&) override { events += 'x'; }
    void OnBeginDrag(PointerEventData&) override { events += 'b'; }
    // Drag moves leave no letter, which keeps the expected strings independent of how many moves
    // are reported.
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override { events += 'e'; }
};

TEST(DispatchSwitch, OffCancelsAPressInProgressAndLetsNothingThroughUntilOnAgain) {
    testing_support::TestWorld world;
    Input& input = Input::Current();
    input.SetScreen({200, 200}, 96);
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* area = CreateUIObject("area", canvas);
    RectOf(*area).StretchToParent();
    area->AddComponent<Image>();
    Trace* trace = area->AddComponent<Trace>();
    UISystem& ui = UISystem::Current();

    // A drag under way when the dispatch goes off: it ends there, with no click.
    input.SetMousePosition({50, 50});
    // The area covers the whole 200 x 200 screen, so every position used here is on it; the press
    // gives "nd" and the 50 pixel move adds "b".
    input.SetMouseButton(0, true);
    world.Frames(1);
    input.SetMousePosition({100, 100});
    world.Frames(1);
    EXPECT_EQ(trace->events, "ndb");
    // The closing events arrive inside this call, before another frame runs: up, end drag, exit,
    // and no click.
    ui.SetDispatching(false);
    EXPECT_EQ(trace->events, "ndbuex");
    // The button ends this stretch released, so no held press is carried over when dispatch comes
    // back on.
    input.SetMouseButton(0, false);
    world.Frames(1);
    input.SetMouseButton(0, true);
    world.Frames(1);
    input.SetMouseButton(0, false);
    world.Frames(1);
    EXPECT_EQ(trace->events, "ndbuex");
    // The pointer still lies over the area at (100, 100), yet with dispatch off it does not count
    // as over the interface.
    EXPECT_FALSE(ui.IsPointerOverUI());

    // One frame with the button up comes first and brings a fresh "n"; the press and release
    // without movement then add "duc", with no drag.
    ui.SetDispatching(true);
    world.Frames(1);
    input.SetMouseButton(0, true);
    world.Frames(1);
    input.SetMouseButton(0, false);
    world.Frames(1);
    EXPECT_EQ(trace->events, "ndbuexnduc");
}

}  // namespace
