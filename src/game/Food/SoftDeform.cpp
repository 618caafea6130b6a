/*
 * Moves the mesh points and decorations of a food toward the surface below them, or back to rest,
 * and heats the points on the way. SetupMesh has to run first, since it fills the current points
 * and the paddings; Map adds the neighbour lists, without which a point over nothing heads for its
 * plain rest place. ApplyDeformation then works from the rest shape each frame, keeping only the
 * current positions between frames, and hands the same collider on to DeformDecorations.
 */
#include "game/Food/SoftDeform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/Food/Decoration.h"
#include "game/Food/Food.h"
#include "game/Food/PlayReferee.h"

namespace {
const glm::vec3 kUp(0, 1, 0);
const glm::vec3 kDown(0, -1, 0);
constexpr float kCastRadius = 0.1f;
constexpr float kCastLength = 1.5f;

// The test l <= s lands exactly on q instead of overshooting, and also catches p == q, where the
// division would be by zero.
glm::vec3 MoveTowards(const glm::vec3& p, const glm::vec3& q, float s) {
    glm::vec3 d = q - p;
    float l = glm::length(d);
    return l <= s ? q : p + d * (s / l);
}
glm::vec3 ClampLength(const glm::vec3& v, float limit) {
    float l = glm::length(v);
    return l > limit ? v / l * limit : v;
}
}  // namespace

void SoftDeform::SetupMesh() {
    Deformable::SetupMesh();
    vrts = orgVrts;
    frontPadding = 0;
    backPadding = 0;
    for (const glm::vec3& p : orgVrts) {
        // With rest heights from -0.1 to 0.1 the paddings become 0.07 and -0.07. Both start at 0,
        // so a shape wholly above its origin keeps a back padding of 0.
        frontPadding = std::max(frontPadding, 0.7f * p.y);
        backPadding = std::min(backPadding, 0.7f * p.y);
    }
}

void SoftDeform::Map() {
    const size_t n = orgVrts.size();
    influences.assign(n, Influences{});
    std::vector<std::pair<float, int>> order(n);
    for (size_t i = 0; i < n; ++i) {
        // The point itself is in the list at distance 0, so its own displacement normally counts
        // among the five, with weight 1.
        for (size_t j = 0; j < n; ++j) order[j] = {glm::distance(orgVrts[i], orgVrts[j]), int(j)};
        size_t count = std::min<size_t>(5, n);
        // Nearest first; at equal distance the earlier point first (pairs compare index second).
        std::partial_sort(order.begin(), order.begin() + std::ptrdiff_t(count), order.end());
        for (size_t k = 0; k < count; ++k) {
            Influence& inf = influences[i].samples[k];
            inf.index = order[k].second;
            inf.mag = order[k].first;
            // The weight falls with distance: 0.4 units away gives 0.8, and from 2 units on a
            // neighbour has no pull.
            inf.weight = std::clamp(1.0f - 0.5f * inf.mag, 0.0f, 1.0f);
        }
    }
}

void SoftDeform::ApplyDeformation() {
    Food* f = food.get();
    if (!f || vrts.size() != orgVrts.size()) return;
    const float dt = world().time.deltaTime;
    engine::Transform& t = f->transform();
    const glm::mat4 toWorld = t.localToWorldMatrix();
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // World down in food space; w = 0 leaves the translation out, and normalizing removes the
    // food's scale.
    const glm::vec3 localDown = glm::normalize(glm::vec3(toLocal * glm::vec4(kDown, 0)));
    PlayReferee* game = PlayReferee::instance();
    const bool inGame = game && game->isInGame;
    HeatContext heat = BeginHeat(inGame);
    engine::Collider* collider = currentCollider.get();
    const bool onSurface = collider != nullptr;
    // A cast against the whole scene reports one hit per collider, the first contact, and never
    // one on an inactive object: the hit that counts is exactly what this collider's own cast
    // finds while it is live, so we ask it alone (a quarter of the cost per point).
    const bool live = collider && collider->isActiveAndEnabled();
    const float h0 = faceUp ? frontPadding : backPadding;
    const bool hasInfluences = influences.size() == vrts.size();

    for (size_t i = 0; i < vrts.size(); ++i) {
        // The cast starts from the rest place, not the deformed one, so a point's own displacement
        // never shifts where it looks for the surface.
        const glm::vec3 w = glm::vec3(toWorld * glm::vec4(orgVrts[i], 1));
        if (onSurface) {
            std::optional<engine::RaycastHit> hit;
            if (live) hit = collider->SphereCast(w + kUp, kCastRadius, kDown, kCastLength);
            if (hit) {
                const glm::vec3& P = hit->point;
                // Face up with padding 0.07, a top point at y = 0.1 goes 0.17 above the contact,
                // while a bottom point at -0.1 would go 0.03 below it and is lifted to 0.01 above.
                // Face down, h is negative for the side now on top, so subtracting it raises that
                // side in the same way.
                float h = orgVrts[i].y + h0;
                glm::vec3 target = faceUp ? P + glm::vec3(0, h, 0) : P - glm::vec3(0, h, 0);
                if (target.y < P.y + 0.01f) target.y = P.y + 0.01f;
                vrts[i] = MoveTowards(vrts[i], glm::vec3(toLocal * glm::vec4(target, 1)), 2.0f * dt);
            } else {
                glm::vec3 avg(0);
                // Neighbours with a lower index have already moved this frame; the others still
                // hold last frame's positions.
                if (hasInfluences)
                    for (const Influence& inf : influences[i].samples)
                        avg += inf.weight * (vrts[size_t(inf.index)] - orgVrts[size_t(inf.index)]);
                // The sum is divided by five, not by the weights: five neighbours displaced 0.2
                // the same way at weight 0.8 give 0.16. The limit keeps points that drag each
                // other along from moving the target more than 0.3 from rest.
                avg = ClampLength(avg / 5.0f, 0.3f);
                vrts[i] = MoveTowards(vrts[i], orgVrts[i] + avg, 0.5f * dt);
                vrts[i] += localDown * 0.1f * dt;
            }
        } else {
            vrts[i] = MoveTowards(vrts[i], orgVrts[i], 0.5f * dt);
        }
        // Heat is taken at the rest place in the world, so draping does not change how a point
        // cooks.
        HeatPoint(heat, i, w);
    }

    if (mesh) {
        if (inGame && roundCols.size() == size_t(mesh->vertexCount())) mesh->SetColors(roundCols);
        mesh->SetVertices(vrts);
    }
    DeformDecorations(dt, collider);
    RefreshDecorations();
}

// Relies on ApplyDeformation having checked the food. A decoration's local space is treated as the
// food's own: orgPos goes through the food's transform and the target comes back through its
// inverse.
void SoftDeform::DeformDecorations(float dt, engine::Collider* collider) {
    if (decorations.empty()) return;
    Food* f = food.get();
    engine::Transform& t = f->transform();
    const float h0 = faceUp ? frontPadding : backPadding;
    for (auto& ref : decorations) {
        Decoration* d = ref.get();
        if (!d) continue;
        engine::Transform& dt_ = d->transform();
        const glm::vec3 w = t.TransformPoint(d->orgPos);
        engine::Physics::SphereCastAll(w + kUp, kCastRadius, kDown, kCastLength, hits);
        bool matched = false;
        for (const engine::RaycastHit& hit : hits) {
            if (!collider || hit.collider != collider) continue;
            matched = true;
            float h = d->orgPos.y + h0;
            glm::vec3 target = faceUp ? hit.point + glm::vec3(0, h, 0) : hit.point - glm::vec3(0, h, 0);
            if (target.y < hit.point.y + 0.01f) target.y = hit.point.y + 0.01f;
            dt_.SetLocalPosition(MoveTowards(dt_.localPosition(), t.InverseTransformPoint(target), 2.0f * dt));
            // The tilt to the surface is set at once, while the position eases in; without a
            // contact the rotation eases back at 90 degrees per second.
            dt_.SetLocalRotation(d->orgRot * engine::Quat::FromToRotation(kUp, hit.normal));
        }
        if (!matched) {
            dt_.SetLocalPosition(MoveTowards(dt_.localPosition(), d->orgPos, 0.5f * dt));
            dt_.SetLocalRotation(engine::Quat::RotateTowards(dt_.localRotation(), d->orgRot, 90.0f * dt));
        }
    }
}
