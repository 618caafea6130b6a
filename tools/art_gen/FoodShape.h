#pragma once
// How a food's mesh lays its texture out, so a texture can put the crust at the rim and the
// yolk highlight on the dome. The food meshes map texture coordinates as follows:
//   slab    planar from above: u = 0.5 + x / sizeX, v = 0.5 + z / sizeZ; the outline is the
//           superellipse of exponent `squareness` inscribed in the square (plus a little
//           radial wobble), both faces and the rim band share the mapping;
//   dome    planar from above, the base's ellipse inscribed in the square (the top at the
//           centre);
//   capsule u along the length (x), v once around the body (0..1).
#include <map>
#include <string>

namespace art {

struct FoodShape {
    std::string shape = "slab";                          // "slab", "dome" or "capsule"
    float sizeX = 1.0f, sizeZ = 1.0f, thickness = 0.1f;  // world units
    float squareness = 2.0f;
    int crimps = 0;  // dome pleats around the outline

    // Where texture coordinate (u, v) lies on the food.
    struct Point {
        float x = 0, z = 0;  // world units from the centre (slab, dome); capsule: x along, z around
        float rho = 0;       // outline norm: 0 at the centre, 1 on the outline (capsule: at the tips)
        float angle = 0;     // radians about the centre, 0 along +x, counter-clockwise
    };
    Point At(float u, float v) const;
};

using FoodShapes = std::map<std::string, FoodShape>;

// Reads the outline of every food kind in `folder` (each .json file with an "id" and a "mesh").
// A missing folder or file gives fewer entries, and recipes fall back to their own.
FoodShapes LoadFoodShapes(const std::string& folder, std::string* warnings);

}  // namespace art
