/*
 * Turns Show and Hide into one flag on the renderer, leaving the object's own active state alone;
 * without a renderer both do nothing.
 */
#pragma once
// Shows and hides the renderer on its object.
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/GeneralScripts/sUIObject.h"

class sUIRenderer : public sUIObject {
public:
    void Show() override { SetRendererEnabled(true); }
    void Hide() override { SetRendererEnabled(false); }

private:
    void SetRendererEnabled(bool on) {
        if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) renderer->SetEnabled(on);
    }
};
