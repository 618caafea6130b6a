/*
 * Builds a centred row of star pictures and changes how they look without creating or removing
 * objects. Build starts each star empty; SetStars swaps materials, while Show and Hide switch
 * renderers, so the filled count survives hiding.
 */
#include "game/Scripts/UIFX/Stars.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scripts/UIFX/WorldPicture.h"

Stars* Stars::Build(engine::Transform* parent, int count, float spacing) {
    engine::GameObject* o = engine::GameObject::Create("Stars", parent);
    auto* row = o->AddComponent<Stars>();
    row->starFullMat = WorldPicture::MaterialFor("Star");
    row->starEmptyMat = WorldPicture::MaterialFor("Star_Empty");
    for (int i = 0; i < count; ++i) {
        engine::GameObject* star =
            WorldPicture::Make(("star" + std::to_string(i)).c_str(), &o->transform(), {0.5f, 0.5f}, row->starEmptyMat);
        // Centres the row on the parent object: three stars at 0.55 stand at -0.55, 0 and 0.55,
        // and four at -0.825, -0.275, 0.275 and 0.825.
        star->transform().SetLocalPosition({(float(i) - float(count - 1) / 2) * spacing, 0, 0});
        row->stars.emplace_back(star);
    }
    return row;
}

void Stars::Draw(bool shown) {
    for (const auto& s : stars)
        if (engine::GameObject* star = s.get())
            if (auto* r = star->GetComponent<engine::MeshRenderer>()) r->SetEnabled(shown);
}

void Stars::Show() { Draw(true); }
void Stars::Hide() { Draw(false); }

void Stars::SetStars(int n) {
    // n needs no clamping: zero or less empties the row, and more than its size fills it.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::GameObject* star = stars[i].get())
            if (auto* r = star->GetComponent<engine::MeshRenderer>())
                r->SetSharedMaterial(int(i) < n ? starFullMat : starEmptyMat);
}

void Stars::OnCloned(const engine::CloneMap& map) {
    for (auto& s : stars) s = map.Map(s);
}
