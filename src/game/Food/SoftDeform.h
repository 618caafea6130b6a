#pragma once
// The deformation of a soft food (an egg, a pancake, bacon): every frame each mesh point on a
// surface is pulled at 2 units per second to a height above the surface under it that keeps the
// food's thickness profile, so the food drapes over the pan's curve; a point with nothing under
// it drifts back toward its rest shape, dragged by its deformed neighbours, and sags; in the air
// the whole food relaxes to its rest shape at 0.5 units per second. Doneness advances while an
// attempt runs (in the air too).
//
// Per point and frame it casts a sphere of radius 0.1 from 1 unit above the point's rest place
// down over 1.5 units; only the hit on what the food lies on counts, so the cast goes straight
// to that collider (the same first contact a cast against the whole scene reports for it).
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/Food/Deformable.h"
#include "game/Food/Influence.h"

class SoftDeform : public Deformable {
public:
    std::vector<glm::vec3> vrts;        // current point positions, food-local
    std::vector<Influences> influences;  // five neighbours per point (Map)
    float frontPadding = 0;  // max(0, 0.7 * highest rest y)
    float backPadding = 0;   // min(0, 0.7 * lowest rest y)

    // The base preparation, then vrts = the rest shape and the two paddings.
    void SetupMesh() override;
    // Builds `influences` from the rest shape (template preparation; needs at least 5 points).
    void Map();
    void ApplyDeformation() override;

private:
    void DeformDecorations(float dt, engine::Collider* collider);
    // Reused by every cast of a frame (not part of the food's data).
    std::vector<engine::RaycastHit> hits;
};
