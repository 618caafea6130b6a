/*
 * Switches a seasoning's model renderer, its particles and the showing flag together, so
 * subclasses can watch showing to know when to stop.
 */
#include "game/Seasonings/Seasoning.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace {
void SetModelRenderer(engine::GameObject* model, bool on) {
    if (!model) return;
    if (auto* r = model->GetComponent<engine::Renderer>()) r->SetEnabled(on);
}
}  // namespace

void Seasoning::Awake() { Hide(); }

void Seasoning::Show() {
    SetModelRenderer(model.get(), true);
    if (auto* p = particle.get()) p->Play();
    showing = true;
}

void Seasoning::Hide() {
    SetModelRenderer(model.get(), false);
    if (auto* p = particle.get()) p->Stop();
    showing = false;
}

void Seasoning::DelayedHide() {
    // Without the cancel, a hide pending from an earlier call would cut the new showing short.
    CancelInvoke("Hide");
    Invoke("Hide", 1.0f, [this] { Hide(); });
}
