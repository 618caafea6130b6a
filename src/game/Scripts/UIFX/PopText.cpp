/*
 * Applies text, colour and hiding to a group of text meshes and their background, skipping
 * references that no longer resolve.
 */
#include "game/Scripts/UIFX/PopText.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextMesh.h"

void PopText::SetText(const std::string& str) {
    for (const auto& t : texts)
        if (engine::TextMesh* text = t.get()) text->SetText(str);
}

void PopText::ChangeColor(const glm::vec4& col) {
    // Later entries keep their colour, so the face must be first in `texts`.
    if (!texts.empty())
        if (engine::TextMesh* text = texts.front().get()) text->ChangeColor(col);
}

// Only renderers are disabled; the objects stay active and keep their components.
void PopText::Hide() {
    for (const auto& t : texts)
        if (engine::TextMesh* text = t.get())
            if (auto* r = text->gameObject().GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
    if (engine::GameObject* b = back.get())
        for (auto* r : b->GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(false);
}

void PopText::OnCloned(const engine::CloneMap& map) {
    for (auto& t : texts) t = map.Map(t);
    back = map.Map(back);
}
