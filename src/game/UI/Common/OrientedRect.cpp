#include "game/UI/Common/OrientedRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UI_Lib/RectSwitcher.h"

RectSpec RectSpec::Centre(glm::vec2 size, glm::vec2 offset) {
    RectSpec spec;
    spec.sizeDelta = size;
    spec.anchoredPosition = offset;
    return spec;
}

RectSpec RectSpec::Bottom(glm::vec2 size, float margin) {
    RectSpec spec;
    spec.anchorMin = spec.anchorMax = {0.5f, 0};
    spec.pivot = {0.5f, 0};
    spec.sizeDelta = size;
    spec.anchoredPosition = {0, margin};
    return spec;
}

RectSpec RectSpec::Inset(float left, float right, float top, float bottom) {
    RectSpec spec;
    spec.anchorMin = {0, 0};
    spec.anchorMax = {1, 1};
    spec.sizeDelta = {-(left + right), -(top + bottom)};
    spec.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return spec;
}

void RectSpec::ApplyTo(engine::RectTransform& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.sizeDelta = sizeDelta;
    rect.anchoredPosition = anchoredPosition;
}

RectSwitcher* OrientRect(engine::GameObject* o, const RectSpec& portrait, const RectSpec& landscape) {
    auto* switcher = o->AddComponent<RectSwitcher>();
    engine::GameObject* p = engine::CreateUIObject("portrait", o);
    engine::GameObject* l = engine::CreateUIObject("landscape", o);
    portrait.ApplyTo(engine::RectOf(*p));
    landscape.ApplyTo(engine::RectOf(*l));
    p->SetActive(false);
    l->SetActive(false);
    switcher->portrait = &engine::RectOf(*p);
    switcher->landscape = &engine::RectOf(*l);
    portrait.ApplyTo(engine::RectOf(*o));
    switcher->Apply();
    return switcher;
}
