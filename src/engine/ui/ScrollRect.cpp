/*
 * Moves the content by changing its anchoredPosition, from drags, the wheel, inertia or a
 * normalized position. Drags, wheel steps and inertia then pass through Clamp, which pulls the
 * content back over the view, before listeners get the new normalized position. LateUpdate
 * measures the speed while a drag lasts and uses it up after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    if (viewport) return viewport.get();
    return &RectOf(gameObject());
}

namespace {
// Content and view bounds in the view's local space.
void Bounds(RectTransform& view, RectTransform& content, Rect& viewBounds, Rect& contentBounds) {
    viewBounds = view.rect();
    auto corners = content.GetWorldCorners();
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& c : corners) {
        glm::vec2 p = glm::vec2(view.transform().InverseTransformPoint(c));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    contentBounds = Rect::MinMax(lo, hi);
}
}  // namespace

// Moves the content back when it leaves a gap in the view. For a view of 0 to 100, content at 20
// to 220 shifts by -20 and content at -150 to 50 shifts by +50. A disabled axis is not corrected.
void ScrollRect::Clamp() {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view, bounds;
    Bounds(*View(), *c, view, bounds);
    glm::vec2 shift{0};
    for (int a = 0; a < 2; ++a) {
        float viewLo = view.min()[a], viewHi = view.max()[a];
        float lo = bounds.min()[a], hi = bounds.max()[a];
        if (hi - lo <= viewHi - viewLo) {
            // Smaller than the view: keep it at the top (y) or the left (x).
            shift[a] = a == 1 ? viewHi - hi : viewLo - lo;
        } else if (lo > viewLo) {
            shift[a] = viewLo - lo;
        } else if (hi < viewHi) {
            shift[a] = viewHi - hi;
        }
    }
    if (!horizontal) shift.x = 0;
    if (!vertical) shift.y = 0;
    if (shift != glm::vec2(0)) {
        c->anchoredPosition += shift / glm::vec2(c->transform().lossyScale()) * glm::vec2(View()->transform().lossyScale());
        // Stops inertia on the axis that hit its limit, while the other keeps gliding.
        if (shift.x != 0) velocity.x = 0;
        if (shift.y != 0) velocity.y = 0;
    }
}

glm::vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    if (!c) return {0, 0};
    Rect view, bounds;
    Bounds(*View(), *c, view, bounds);
    glm::vec2 result{0};
    for (int a = 0; a < 2; ++a) {
        float range = bounds.size()[a] - view.size()[a];
        // The hidden length is the range: content of 300 in a view of 100 gives 200, and 50 hidden
        // below the view's low edge gives 0.25. Content that fits reports 0.
        result[a] = range <= 0 ? 0 : std::clamp((view.min()[a] - bounds.min()[a]) / range, 0.0f, 1.0f);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view, bounds;
    Bounds(*View(), *c, view, bounds);
    for (int a = 0; a < 2; ++a) {
        float range = bounds.size()[a] - view.size()[a];
        // Content that fits has nowhere to scroll, so that axis keeps its position.
        if (range <= 0) continue;
        float wanted = view.min()[a] - std::clamp(value[a], 0.0f, 1.0f) * range;
        c->anchoredPosition[a] += wanted - bounds.min()[a];
    }
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content) return;
    dragging = true;
    velocity = {0, 0};
    dragStartPointer = data.position;
    dragStartContent = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || !content) return;
    glm::vec2 scale = glm::vec2(content->transform().parent() ? content->transform().parent()->lossyScale()
                                                              : glm::vec3(1));
    glm::vec2 delta = (data.position - dragStartPointer) / glm::max(scale, glm::vec2(1e-6f));
    // Works from the start of the drag instead of adding up steps. After a pull past the limit,
    // the content moves again only once the pointer has come back to where the limit was reached.
    glm::vec2 next = dragStartContent + glm::vec2(horizontal ? delta.x : 0, vertical ? delta.y : 0);
    content->anchoredPosition = next;
    Clamp();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content) return;
    glm::vec2 delta{0, -data.scrollDelta * scrollSensitivity};
    // The wheel drives y whenever vertical scrolling is on, and x only when horizontal is the sole
    // direction.
    if (!vertical && horizontal) delta = {data.scrollDelta * scrollSensitivity, 0};
    content->anchoredPosition += delta;
    Clamp();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Unscaled time keeps scrolling independent of the game's time scale.
    float dt = world().time.unscaledDeltaTime;
    if (dragging) {
        if (dt > 0) {
            glm::vec2 v = (c->anchoredPosition - lastContent) / dt;
            // Blends in the new speed to smooth out jitter: a frame of 0.02 s takes over 20% of
            // it.
            velocity = velocity + (v - velocity) * std::min(1.0f, dt * 10);
        }
    } else if (inertia && dt > 0 && glm::length(velocity) > 1) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, 13.5% of
        // the speed is left after one second.
        velocity *= std::pow(decelerationRate, dt);
        c->anchoredPosition += velocity * dt;
        Clamp();
        onValueChanged.Invoke(normalizedPosition());
    } else {
        velocity = {0, 0};
    }
    // Recorded every frame, so the first frame of a drag measures only that frame's movement.
    lastContent = c->anchoredPosition;
}

}  // namespace engine
