#pragma once
// Switches its rectangle between a landscape and a portrait arrangement: in every layout pass
// it copies the `landscape` template when its parent is wider than tall, else `portrait`
// (anchored position with depth, rotation, scale, anchors, size delta and pivot). Nothing when
// the chosen template is missing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

class RectSwitcher : public engine::Component, public engine::ILayoutController {
public:
    engine::Ref<engine::RectTransform> landscape;
    engine::Ref<engine::RectTransform> portrait;

    void Apply();
    void SetLayout() override { Apply(); }
    void OnEnable() override { Apply(); }
};
