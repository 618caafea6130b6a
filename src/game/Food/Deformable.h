#pragma once
// A food's deformation component: owns the food's drawable mesh and its doneness, one value per
// mesh point (the red channel of `cols`: 0 raw, growing without bound; shown rounded to 0, 0.5
// or 1 in `roundCols`). The food calls ApplyDeformation() once per frame after its own step and
// tells it which face is up and what it lies on. SetupMesh() prepares the rest data with the
// food templates; Setup() gives each food instance its own mesh copy.
//
// Classification for scoring: a point is raw below 0.25, burned above 0.75, cooked otherwise.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
class Decoration;
class Food;

class Deformable : public engine::Component {
public:
    engine::Ref<Food> food;
    float camDist = 0;      // how far a solid model is pushed toward the camera, world units
    bool faceUp = true;
    engine::Ref<engine::Collider> currentCollider;  // what the food lies on; none in the air
    std::vector<glm::vec3> orgVrts;  // rest positions, food-local
    std::vector<glm::vec3> nrms;     // rest normals, food-local
    std::vector<glm::vec4> cols, roundCols;
    std::shared_ptr<engine::Mesh> mesh;         // this food's own mesh
    std::shared_ptr<engine::Mesh> currentMesh;  // the template mesh the rest data came from
    std::vector<engine::Ref<Decoration>> decorations;

    // The food's visible object.
    engine::GameObject* model();
    // Doneness gained per unit of fire per second: 0.03 + 0.03 * min(food burnFactor, 1), or 0.03
    // for a negative burnFactor; so within [0.03, 0.06].
    float burnFactor();

    // The per-frame step; nothing in the base.
    virtual void ApplyDeformation() {}
    // Prepares the rest data from the model's shared mesh (template preparation).
    virtual void SetupMesh();

    // A new mesh copy for this food, drawn by the model, coloured by `cols`.
    void Setup();
    // Every point raw (all-zero colours).
    void TurnRaw();
    // Counts of points by doneness class (counts, not shares).
    void GetRawCkdBrn(int& raw, int& ckd, int& brn) const;
    // Each decoration's "_Rate" = rounded doneness of its reference point.
    void RefreshDecorations();
    // "_ZBias" for the model's renderer (and the decorations'): overlapping foods draw in order.
    void SetZBias(float z);

    const engine::MaterialPropertyBlock& propertyBlock() const { return block; }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    // The doneness step for point i: heats when `canHeat` and the point faces the pan.
    struct HeatContext {
        bool canHeat = false;
        bool burnAllowed = true;
        bool directFire = false;
        float dt = 0;
        float factor = 0;
        glm::vec3 stovePosition{0};
        float radius = 1, radiusDirectFire = 1;
        bool hasStove = false;
    };
    HeatContext BeginHeat(bool canHeat);
    void HeatPoint(const HeatContext& heat, size_t i, const glm::vec3& worldPoint);
    engine::Renderer* ModelRenderer();

    engine::MaterialPropertyBlock block;
};
