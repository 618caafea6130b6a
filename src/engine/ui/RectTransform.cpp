/*
 * Turns anchors, pivot and size delta into rectangles and transform positions. Nothing is cached:
 * rect() works up through the parents on each call, so it reflects the current fields. Positions
 * reach the Transform only through Apply, which is why world-space queries run ApplyChain first.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

namespace {
Rect ParentRectOf(const RectTransform& r) {
    // Without a parent rectangle the result is empty, so the anchors add nothing and the size is
    // just sizeDelta.
    if (RectTransform* p = r.parentRect()) return p->rect();
    return {};
}
glm::vec2 SizeIn(const RectTransform& r, const Rect& parent) {
    return (r.anchorMax - r.anchorMin) * parent.size() + r.sizeDelta;
}
}  // namespace

Rect RectTransform::rect() const {
    glm::vec2 s = SizeIn(*this, ParentRectOf(*this));
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::Apply() const {
    Rect parent = ParentRectOf(*this);
    // With anchors 0 and 1, pivot 0.5 and a parent from -100 to 100, the reference point is 0, the
    // parent's centre.
    glm::vec2 reference = parent.min() + parent.size() * glm::mix(anchorMin, anchorMax, pivot);
    glm::vec2 p = reference + anchoredPosition;
    glm::vec3 local = transform().localPosition();
    // Keeps z, and writes only when x or y differs.
    if (local.x != p.x || local.y != p.y) transform().SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::ApplyTree() const {
    Apply();
    // A child without a RectTransform ends the descent, so rectangles below it are not applied.
    for (Transform* child : transform().children())
        if (auto* r = child->gameObject().GetComponent<RectTransform>()) r->ApplyTree();
}

void RectTransform::ApplyChain() const {
    if (RectTransform* p = parentRect()) p->ApplyChain();
    Apply();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    ApplyChain();
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    // Takes bounds over all four corners because rotation can make any of them the extreme one.
    glm::vec2 lo{c[0]}, hi{c[0]};
    for (auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::MinMax(lo, hi);
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float newSize) {
    Rect parent = ParentRectOf(*this);
    int a = std::clamp(axis, 0, 1);
    // Removes what the anchors already span: for size 150 in a parent of 200 with anchors 0 and 1,
    // sizeDelta becomes -50.
    sizeDelta[a] = newSize - (anchorMax[a] - anchorMin[a]) * parent.size()[a];
}

GameObject* CreateUIObject(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    object->AddComponent<RectTransform>();
    return object;
}

RectTransform& RectOf(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return *object.AddComponent<RectTransform>();
}

}  // namespace engine
