/*
 * Copies one of two template rectangles onto its own, chosen by the parent's proportion.
 */
#include "game/UI/UI_Lib/RectSwitcher.h"

#include "engine/core/GameObject.h"

void RectSwitcher::Apply() {
    engine::RectTransform& r = engine::RectOf(gameObject());
    engine::RectTransform* parent = r.parentRect();
    // Without a parent the size counts as 0 x 0, which is not wider than tall, so the portrait
    // template is used, as it is for a square.
    glm::vec2 p = parent ? parent->size() : glm::vec2(0);
    engine::RectTransform* from = (p.x > p.y ? landscape : portrait).get();
    if (!from || from == &r) return;
    r.anchoredPosition = from->anchoredPosition;
    glm::vec3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, from->transform().localPosition().z});
    transform().SetLocalRotation(from->transform().localRotation());
    transform().SetLocalScale(from->transform().localScale());
    r.anchorMin = from->anchorMin;
    r.anchorMax = from->anchorMax;
    r.sizeDelta = from->sizeDelta;
    r.pivot = from->pivot;
}
