#include "game/UI/UI_Lib/UI_CopyTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void UI_CopyTransform::Copy() {
    engine::RectTransform* t = target.get();
    if (!t) return;
    engine::RectTransform& r = engine::RectOf(gameObject());
    r.sizeDelta = t->sizeDelta;
    t->ApplyChain();
    r.ApplyChain();
    // The canvas places rectangles from their fields: move the anchored position by what is
    // missing to reach the target's world position.
    glm::vec3 wanted = t->transform().position();
    engine::Transform* parent = transform().parent();
    glm::vec3 local = parent ? parent->InverseTransformPoint(wanted) : wanted;
    glm::vec3 now = transform().localPosition();
    r.anchoredPosition += glm::vec2(local - now);
    r.Apply();
}
