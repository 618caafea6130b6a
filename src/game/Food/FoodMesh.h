#pragma once
// Procedural food meshes, made from a few numbers in the food kind's data (see
// docs/food-format.md). Every shape is centred on its own origin (the food's resting point lies
// at y = 0), with per-point normals and texture coordinates; points are not shared across hard
// edges. Deterministic: the same parameters (and seed) give the same mesh.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

struct FoodMeshParams {
    // "slab": a flat food (egg white, pancake, bacon, steak, fillet, toast); "capsule": a
    // sausage along x; "dome": a half-ellipsoid on a flat base (a gyoza, a yolk).
    std::string shape = "slab";
    float sizeX = 1.0f;      // full extent along x, world units
    float sizeZ = 1.0f;      // full extent along z
    float thickness = 0.1f;  // full extent along y
    // Slab outline: 2 is an ellipse, larger values are rounder rectangles.
    float squareness = 2.0f;
    // Slab: share of the thickness lost toward the outline (0 flat edge, 1 knife edge).
    float taper = 0.5f;
    // Irregular outline: radial noise amplitude as a share of the radius.
    float wobble = 0.0f;
    // Dome: crimp ripples along the top ridge (gyoza pleats), count and height share.
    int crimps = 0;
    float crimpDepth = 0.0f;
    int rings = 6;      // slab rings from centre to outline; rows for capsule and dome
    int segments = 24;  // points around
    uint32_t seed = 1;
};

class FoodMesh {
public:
    static std::shared_ptr<engine::Mesh> Make(const FoodMeshParams& params, const std::string& name);
};
