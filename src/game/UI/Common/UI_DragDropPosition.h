#pragma once
// Tells when a drag starts on it and when something is dropped on it (the developer tools'
// draggable panels, a stage map's pins). Both listeners get the pointer's event data.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

class UI_DragDropPosition : public engine::Component,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IDropHandler {
public:
    engine::Event<engine::PointerEventData&> onBeginDrag;
    engine::Event<engine::PointerEventData&> onDrop;

    void OnBeginDrag(engine::PointerEventData& data) override { onBeginDrag.Invoke(data); }
    void OnDrag(engine::PointerEventData&) override {}
    void OnDrop(engine::PointerEventData& data) override { onDrop.Invoke(data); }
};
