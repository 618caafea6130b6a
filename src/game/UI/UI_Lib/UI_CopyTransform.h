#pragma once
// Follows another rectangle (a highlight over the selected entry, a shadow plate): in every
// layout pass it moves to the target's world position and takes its size delta.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

class UI_CopyTransform : public engine::Component, public engine::ILayoutController {
public:
    engine::Ref<engine::RectTransform> target;

    void Copy();
    void SetLayout() override { Copy(); }
};
