/*
 * Turns input into pointer calls at the start of a frame and graphics into a draw list at its end,
 * sharing one canvas list and one pointer record. DispatchPointer lays the canvases out, finds the
 * front-most graphic under the pointer and calls handlers on it or its ancestors. BuildDrawList
 * lays out again, so changes made since the dispatch are included. Both rest on CollectGraphics,
 * whose back-to-front order is drawn forwards and searched backwards, so the graphic on top is
 * also the first to catch the pointer.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UISystem::UISystem(World& w) : world(w) {
    // The hook captures this object, so the destructor has to remove it; otherwise the World would
    // call into a dead system.
    beginHook = world.AddHook(FramePhase::BeginFrame, [this] { DispatchPointer(); });
}

UISystem::~UISystem() {
    world.RemoveHook(beginHook);
}

UISystem& UISystem::Current() { return World::Current().registry.Get<UISystem>(); }

void UISystem::Register(Canvas* canvas) {
    // A canvas registered twice is kept once, or it would be laid out and drawn twice. The list
    // holds bare pointers, so a canvas must unregister before it goes away.
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) canvases.push_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) { std::erase(canvases, canvas); }

namespace {

// Sorts a copy and leaves the registration order alone. The sort is stable: canvases registered
// with orders 5, 0, 5 come out as 0, first 5, second 5, so among equals the later one lies in
// front.
std::vector<Canvas*> SortedCanvases(const std::vector<Canvas*>& canvases) {
    std::vector<Canvas*> sorted = canvases;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

// Children come before their parent, so a layout element can build its own inputs from values its
// children have already worked out.
void CalculateInputs(GameObject& o) {
    for (Transform* child : o.transform().children())
        if (child->gameObject().activeInHierarchy()) CalculateInputs(child->gameObject());
    for (auto& c : o.GetAllComponents())
        if (c->isActiveAndEnabled())
            if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) e->CalculateLayoutInputs();
}

// The opposite order to CalculateInputs: a parent places and sizes its children first, and only
// then do they lay out their own content in the space they were given.
void SetLayouts(GameObject& o) {
    for (auto& c : o.GetAllComponents())
        if (c->isActiveAndEnabled())
            if (auto* l = dynamic_cast<ILayoutController*>(c.get())) l->SetLayout();
    for (Transform* child : o.transform().children())
        if (child->gameObject().activeInHierarchy()) SetLayouts(child->gameObject());
}

// The clip rectangle of the masks above `o`, in screen pixels; false when unclipped.
bool ClipOf(const GameObject& o, Rect& clip) {
    bool any = false;
    // The walk starts at `o` itself, so a mask on the graphic's own object clips it too. `clip` is
    // written only when a mask is found.
    for (const Transform* t = &o.transform(); t; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<RectMask2D>();
        if (!mask || !mask->isEnabled()) continue;
        Rect r = RectOf(t->gameObject()).WorldRect();
        if (!any) {
            clip = r;
            any = true;
        } else {
            // Masks narrow each other to their overlap. Where they do not overlap, the upper
            // corner is raised to the lower one: x ranges 0..100 and 150..200 give lo 150 and hi
            // 100, stored as 150..150, an empty clip instead of a negative width.
            glm::vec2 lo = glm::max(clip.min(), r.min()), hi = glm::min(clip.max(), r.max());
            clip = Rect::MinMax(lo, glm::max(lo, hi));
        }
    }
    return any;
}

}  // namespace

void UISystem::Layout() {
    glm::vec2 screen = world.registry.Get<Input>().screenSize();
    for (Canvas* canvas : canvases) {
        // The root takes its screen size first, since the layout passes work downwards from it;
        // ApplyTree comes last, once the controllers have had their say.
        canvas->FitScreen(screen);
        GameObject& root = canvas->gameObject();
        CalculateInputs(root);
        SetLayouts(root);
        RectOf(root).ApplyTree();
    }
}

// Appends in painting order and does not clear `out`; graphics that are inactive or disabled are
// left out here, so callers need not test for that.
void UISystem::CollectGraphics(std::vector<Graphic*>& out) {
    for (Canvas* canvas : SortedCanvases(canvases)) {
        canvas->gameObject().VisitTree(false, [&](const GameObject& o) {
            for (auto& c : o.GetAllComponents())
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) out.push_back(g);
            return true;
        });
    }
}

// Uses the rectangles as the last Layout left them; after moving elements, run Layout before
// asking.
std::vector<Graphic*> UISystem::RaycastAll(glm::vec2 screenPoint) {
    std::vector<Graphic*> graphics;
    CollectGraphics(graphics);
    std::vector<Graphic*> hits;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget) continue;
        if (!CanvasGroup::BlocksRaycasts(g->gameObject())) continue;
        Rect clip;
        if (ClipOf(g->gameObject(), clip) && !clip.Contains(screenPoint)) continue;
        if (!g->ContainsScreenPoint(screenPoint) || !g->IsRaycastLocationValid(screenPoint)) continue;
        hits.push_back(g);
    }
    return hits;
}

Graphic* UISystem::Raycast(glm::vec2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void UISystem::SetDispatching(bool on) {
    if (on == dispatchOn) return;
    dispatchOn = on;
    if (on) {
        // Starts the movement afresh: a pointer that went from x 100 to x 400 while the dispatch
        // was off must not report a delta of 300 on the first frame.
        lastPosition = world.registry.Get<Input>().pointerPosition();
        return;
    }
    // The handlers run before the record is cleared, so they can still read what was pressed,
    // dragged or hovered.
    if (auto* h = FindEventHandler<IPointerUpHandler>(pointer.pointerPress.get())) h->OnPointerUp(pointer);
    if (pointer.dragging)
        if (auto* h = FindEventHandler<IEndDragHandler>(pointer.pointerDrag.get())) h->OnEndDrag(pointer);
    if (auto* h = FindEventHandler<IPointerExitHandler>(pointer.pointerEnter.get())) h->OnPointerExit(pointer);
    // With the hover forgotten, the first dispatch after switching on sends a new pointer-enter to
    // whatever lies under the pointer.
    pointer.pointerEnter.reset();
    pointer.pointerPress.reset();
    pointer.pointerDrag.reset();
    pointer.rawPointerPress.reset();
    pointer.dragging = false;
    pointer.eligibleForClick = false;
}

void UISystem::DispatchPointer() {
    if (canvases.empty()) {
        // Without canvases the record is simply emptied; no exit, up or end-of-drag call goes out.
        pointer = PointerEventData{};
        return;
    }
    // Laid out even while the dispatch is off: others read the rectangles.
    Layout();
    if (!dispatchOn) return;
    Input& input = world.registry.Get<Input>();
    glm::vec2 position = input.pointerPosition();
    pointer.delta = position - lastPosition;
    pointer.position = position;
    lastPosition = position;

    Graphic* hit = Raycast(position);
    GameObject* over = hit ? &hit->gameObject() : nullptr;

    // Enter / exit, for hover looks.
    if (pointer.pointerEnter.get() != over) {
        // The comparison is between graphics, not handlers. Moving from a button's label to its
        // icon therefore sends the button an exit followed by an enter.
        if (auto* h = FindEventHandler<IPointerExitHandler>(pointer.pointerEnter.get())) h->OnPointerExit(pointer);
        pointer.pointerEnter = over;
        if (auto* h = FindEventHandler<IPointerEnterHandler>(over)) h->OnPointerEnter(pointer);
    }

    if (input.scrollDelta() != 0) {
        pointer.scrollDelta = input.scrollDelta();
        if (auto* h = FindEventHandler<IScrollHandler>(over)) h->OnScroll(pointer);
    }

    if (input.GetPrimaryDown()) {
        pointer.pressPosition = position;
        pointer.eligibleForClick = true;
        pointer.dragging = false;
        pointer.rawPointerPress = over;
        GameObject* pressed = nullptr;
        if (auto* h = FindEventHandler<IPointerDownHandler>(over, &pressed)) h->OnPointerDown(pointer);
        // An element that handles clicks but not pointer-down still becomes the pressed object, so
        // that the release can find it and click it.
        if (!pressed) FindEventHandler<IPointerClickHandler>(over, &pressed);
        pointer.pointerPress = pressed;
        GameObject* dragged = nullptr;
        // The drag target is fixed at the press and stays the same wherever the pointer goes. An
        // object with only a begin-drag handler counts as well.
        FindEventHandler<IDragHandler>(over, &dragged);
        if (!dragged) FindEventHandler<IBeginDragHandler>(over, &dragged);
        pointer.pointerDrag = dragged;
    }

    // The release frame counts as held, so movement arriving together with the release still
    // reaches the drag.
    bool held = input.GetPrimary() || input.GetPrimaryUp();
    if (held && pointer.pointerDrag) {
        GameObject* dragged = pointer.pointerDrag.get();
        // Measured straight from the press position, not along the path: at a threshold of 10, an
        // offset of (6, 8) has length 10 and starts the drag, while (7, 7), about 9.9, does not.
        if (!pointer.dragging && glm::length(position - pointer.pressPosition) >= dragThreshold) {
            pointer.dragging = true;
            if (auto* h = FindEventHandler<IBeginDragHandler>(dragged)) h->OnBeginDrag(pointer);
            // A press that turned into a drag of another element is no click.
            if (pointer.pointerPress.get() != dragged) {
                // If the same object takes both press and drag, this is skipped and the press
                // stays alive, so letting go over that object still clicks it.
                if (auto* h = FindEventHandler<IPointerUpHandler>(pointer.pointerPress.get())) h->OnPointerUp(pointer);
                pointer.pointerPress.reset();
                pointer.eligibleForClick = false;
            }
        }
        if (pointer.dragging && pointer.delta != glm::vec2(0))
            if (auto* h = FindEventHandler<IDragHandler>(dragged)) h->OnDrag(pointer);
    }

    if (input.GetPrimaryUp()) {
        GameObject* pressed = pointer.pointerPress.get();
        if (auto* h = FindEventHandler<IPointerUpHandler>(pressed)) h->OnPointerUp(pointer);
        GameObject* clickTarget = nullptr;
        FindEventHandler<IPointerClickHandler>(over, &clickTarget);
        // A click needs press and release to lead to the same object. Pressing a button's label
        // and releasing on its icon clicks; releasing elsewhere does not. A pointer-down handler
        // below the click handler takes the press, and then the two differ.
        if (pressed && pressed == clickTarget && pointer.eligibleForClick) {
            if (auto* h = FindEventHandler<IPointerClickHandler>(pressed)) h->OnPointerClick(pointer);
        }
        if (pointer.dragging) {
            // The drop goes to what lies under the pointer, ahead of the end of drag, so the
            // receiver can still read pointerDrag.
            if (auto* h = FindEventHandler<IDropHandler>(over)) h->OnDrop(pointer);
            if (auto* h = FindEventHandler<IEndDragHandler>(pointer.pointerDrag.get())) h->OnEndDrag(pointer);
        }
        // Cleared after the last handler of the gesture. pointerEnter stays, because hovering goes
        // on after the release.
        pointer.pointerPress.reset();
        pointer.pointerDrag.reset();
        pointer.rawPointerPress.reset();
        pointer.dragging = false;
        pointer.eligibleForClick = false;
    }
}

// The returned list is a member that the next call refills, so use it before then.
const UIDrawList& UISystem::BuildDrawList() {
    Layout();
    list.items.clear();
    list.screenSize = world.registry.Get<Input>().screenSize();
    std::vector<Graphic*> graphics;
    CollectGraphics(graphics);
    for (Graphic* g : graphics) {
        UIDrawItem item;
        g->Populate(item.mesh);
        // Modifiers run in component order, each on the mesh the one before it left, and before
        // the transform, so they work in the graphic's local space.
        for (auto& c : g->gameObject().GetAllComponents())
            if (c->isEnabled() && !c->IsDestroyed())
                if (auto* modifier = dynamic_cast<IMeshModifier*>(c.get())) modifier->ModifyMesh(item.mesh, *g);
        if (item.mesh.vertices.empty()) continue;
        float alpha = CanvasGroup::EffectiveAlpha(g->gameObject());
        if (alpha <= 0) continue;
        const Transform& t = g->transform();
        for (auto& v : item.mesh.vertices) {
            // From local space to screen pixels. Group alpha touches only the w channel: a vertex
            // alpha of 0.8 with tint alpha 0.5 and group alpha 0.5 ends at 0.2.
            v.position = t.TransformPoint(v.position);
            v.color *= g->tint;
            v.color.w *= alpha;
        }
        item.texture = g->mainTexture();
        item.material = g->material.get();
        item.alphaTexture = g->IsAlphaTexture();
        item.clipped = ClipOf(g->gameObject(), item.clip);
        list.items.push_back(std::move(item));
    }
    return list;
}

}  // namespace engine
