#pragma once
// The World's user interface: its canvases, the per-frame layout pass, pointer-event dispatch
// (at the start of every frame, before any Update), and the draw list the UI pass draws.
//
// Pointer rays go to the front-most graphic that catches them: canvases by sortingOrder (higher
// in front), within a canvas later elements in depth-first order in front of earlier ones. A
// graphic catches rays when it is active, enabled, a raycast target, not clipped away by a
// RectMask2D, and no CanvasGroup above it has blocksRaycasts off.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class World;
class Canvas;
class Graphic;
class GameObject;

class UISystem {
public:
    explicit UISystem(World& world);
    ~UISystem();
    UISystem(const UISystem&) = delete;

    static UISystem& Current();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Canvas*>& Canvases() const { return canvases; }

    // Fits every canvas to the screen, runs layout components and applies the rectangles.
    void Layout();
    // The front-most graphic catching a ray at that screen point, or nullptr.
    Graphic* Raycast(glm::vec2 screenPoint);
    // Every graphic catching a ray there, front-most first.
    std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint);
    // True when the pointer is over an element that catches rays.
    bool IsPointerOverUI() const { return bool(pointer.pointerEnter); }
    const PointerEventData& pointerData() const { return pointer; }

    // Builds this frame's draw list. The UI pass (InstallUIRendering, src/engine/ui/gl/UIRendering.h)
    // calls it as a Graphics overlay, after the cameras; headless runs build none.
    const UIDrawList& BuildDrawList();
    const UIDrawList& drawList() const { return list; }

    // Pixels the pointer must travel before a press becomes a drag.
    float dragThreshold = 10;

    // Runs the pointer events for this frame's input (the BeginFrame hook calls it).
    void DispatchPointer();
    // Switches the pointer dispatch on (the default) or off. Off, no pointer event reaches the
    // interface; a press or drag in progress is cancelled first (pointer-up, end of drag and
    // pointer-exit go out; no click). The developer console switches it off while it is open.
    void SetDispatching(bool on);
    bool dispatching() const { return dispatchOn; }

private:
    void CollectGraphics(std::vector<Graphic*>& out);

    World& world;
    std::vector<Canvas*> canvases;
    PointerEventData pointer;
    glm::vec2 lastPosition{0};
    bool dispatchOn = true;
    UIDrawList list;
    int beginHook = 0;
};

// The first active, enabled component implementing Handler on `target` or its ancestors
// (nullptr when none); `owner` receives its object.
template <class Handler>
Handler* FindEventHandler(GameObject* target, GameObject** owner = nullptr);

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class Handler>
Handler* FindEventHandler(GameObject* target, GameObject** owner) {
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject().GetAllComponents()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<Handler*>(c.get())) {
                if (owner) *owner = &t->gameObject();
                return h;
            }
        }
    }
    if (owner) *owner = nullptr;
    return nullptr;
}
}  // namespace engine
