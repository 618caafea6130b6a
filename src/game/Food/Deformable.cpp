/*
 * Keeps the doneness of a food point by point and shows it through mesh colours and decoration
 * materials. SetupMesh() reads the rest data from the model's mesh, and Setup() then gives the
 * food a mesh copy of its own, so it must come later. For frying, BeginHeat() collects what is
 * equal for all points of a frame and HeatPoint() applies it to one point. The colour and normal
 * arrays share the index and size of orgVrts.
 */
#include "game/Food/Deformable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Decoration.h"
#include "game/Food/Food.h"
#include "game/Food/PlayReferee.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/Stove/Stove.h"

engine::GameObject* Deformable::model() {
    Food* f = food.get();
    // The reference is set only when the simulation begins, so before that, as in template
    // preparation, the food is found on the same object.
    if (!f) f = gameObject().GetComponent<Food>();
    return f ? f->model.get() : nullptr;
}

float Deformable::burnFactor() {
    Food* f = food.get();
    if (!f) f = gameObject().GetComponent<Food>();
    // With no food the factor is 0.1, giving 0.033. A food factor of 0.5 gives 0.045, and 1 or
    // more gives 0.06.
    float b = f ? f->burnFactor : 0.1f;
    if (b < 0) return 0.03f;
    return 0.03f + 0.03f * std::min(b, 1.0f);
}

engine::Renderer* Deformable::ModelRenderer() {
    engine::GameObject* m = model();
    return m ? m->GetComponent<engine::Renderer>() : nullptr;
}

void Deformable::OnCloned(const engine::CloneMap& map) {
    // References are redirected to the copied objects, so that the clone does not drive the
    // original's food or decorations. The clone starts without contact.
    food = map.Map(food);
    for (auto& d : decorations) d = map.Map(d);
    currentCollider.reset();
}

void Deformable::SetupMesh() {
    engine::GameObject* m = model();
    auto* filter = m ? m->GetComponent<engine::MeshFilter>() : nullptr;
    currentMesh = filter ? filter->sharedMesh() : nullptr;
    orgVrts = currentMesh ? currentMesh->vertices() : std::vector<glm::vec3>{};
    // Red 0.5 counts as cooked; a food that should start raw needs TurnRaw() afterwards.
    cols.assign(orgVrts.size(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    roundCols.assign(orgVrts.size(), glm::vec4(0));
    nrms = currentMesh ? currentMesh->normals() : std::vector<glm::vec3>{};
    // A mesh with fewer normals than points is filled up with upward ones, so index i is valid in
    // both arrays.
    nrms.resize(orgVrts.size(), glm::vec3(0, 1, 0));

    decorations.clear();
    for (Decoration* d : gameObject().GetComponentsInChildren<Decoration>(true)) {
        d->orgPos = d->transform().localPosition();
        d->orgRot = d->transform().localRotation();
        int best = 0;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < orgVrts.size(); ++i) {
            float distance = glm::distance(orgVrts[i], d->orgPos);
            // The strict comparison keeps the first of equally near points. With no points at all
            // the index stays 0, and RefreshDecorations() then shows raw.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = int(i);
            }
        }
        d->referenceIndex = best;
        decorations.push_back(d);
    }
}

void Deformable::Setup() {
    engine::GameObject* m = model();
    auto* filter = m ? m->GetComponent<engine::MeshFilter>() : nullptr;
    if (!filter) return;
    auto source = filter->sharedMesh();
    // The copy keeps changes to this food's points and colours out of the mesh it shared with
    // others.
    mesh = source ? std::make_shared<engine::Mesh>(*source) : std::make_shared<engine::Mesh>();
    mesh->MarkDynamic();
    filter->SetSharedMesh(mesh);
    // Colours are sent only if there is exactly one per vertex.
    if (cols.size() == size_t(mesh->vertexCount())) mesh->SetColors(cols);
}

void Deformable::TurnRaw() {
    cols.assign(orgVrts.size(), glm::vec4(0));
    roundCols.assign(orgVrts.size(), glm::vec4(0));
    if (mesh && size_t(mesh->vertexCount()) == cols.size()) mesh->SetColors(cols);
}

void Deformable::GetRawCkdBrn(int& raw, int& ckd, int& brn) const {
    raw = ckd = brn = 0;
    for (const glm::vec4& c : cols) {
        // The limits themselves count as cooked: 0.25 and 0.75 are neither raw nor burned.
        if (c.x < 0.25f) {
            ++raw;
        } else if (c.x > 0.75f) {
            ++brn;
        } else {
            ++ckd;
        }
    }
}

void Deformable::RefreshDecorations() {
    for (auto& ref : decorations) {
        Decoration* d = ref.get();
        if (!d) continue;
        size_t i = size_t(std::max(0, d->referenceIndex));
        float doneness = i < cols.size() ? cols[i].x : 0.0f;
        // The block is the same one the model's renderer gets, so decorations also carry the last
        // "_ZBias" and sort together with their food.
        block.SetFloat("_Rate", CNS::RoundBurn(doneness));
        if (auto* r = d->meshRenderer.get()) {
            r->SetPropertyBlock(block);
            // A decoration sits on the food's upper face: face down it is underneath, out of
            // sight (the white of a turned egg shows, not its yolk).
            r->SetEnabled(faceUp);
        }
    }
}

void Deformable::SetZBias(float z) {
    block.SetFloat("_ZBias", z);
    if (engine::Renderer* r = ModelRenderer()) r->SetPropertyBlock(block);
    RefreshDecorations();
}

Deformable::HeatContext Deformable::BeginHeat(bool canHeat) {
    HeatContext heat;
    heat.canHeat = canHeat;
    if (!canHeat) return heat;
    heat.dt = world().time.deltaTime;
    heat.factor = burnFactor();
    FryingPan* pan = FryingPan::instance();
    // Without a pan there is no vote to forbid burning, so it counts as allowed.
    heat.burnAllowed = !pan || pan->allowBurn.GetValue();
    Food* f = food.get();
    heat.directFire = f && f->isDirectFire;
    PlayReferee* game = PlayReferee::instance();
    if (Stove* stove = game ? game->stove.get() : nullptr) {
        heat.hasStove = true;
        heat.stovePosition = stove->transform().position();
        heat.radius = stove->radius;
        heat.radiusDirectFire = stove->radius_directFire;
    }
    return heat;
}

// Expects i to be a valid index of cols, roundCols and nrms; it is not checked here.
void Deformable::HeatPoint(const HeatContext& heat, size_t i, const glm::vec3& worldPoint) {
    if (!heat.canHeat) return;
    // Only the side facing the pan fries: face up the lower side and the rims, face down the
    // mesh's upper side (now underneath).
    if (faceUp != (nrms[i].y < 0.3f)) return;
    float rate = 0;
    if (heat.burnAllowed && heat.hasStove) {
        // Only the horizontal distance to the stove counts, not the height above it.
        float dx = worldPoint.x - heat.stovePosition.x, dz = worldPoint.z - heat.stovePosition.z;
        rate = Stove::RateAt(std::sqrt(dx * dx + dz * dz), heat.directFire, heat.radius, heat.radiusDirectFire);
    }
    // The exact value keeps growing, while the rounded one beside it is derived anew at every
    // step.
    cols[i].x += heat.dt * CNS::CalculateBurn(heat.factor, rate);
    roundCols[i].x = CNS::RoundBurn(cols[i].x);
}
