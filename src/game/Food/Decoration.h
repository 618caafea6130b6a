#pragma once
// A small decoration inside a food model (an egg's yolk, a pancake's butter): it follows the
// surface under it like a soft food's points and shows the doneness of its reference point
// through the material value "_Rate". Its rest pose is taken at template preparation.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/render/MeshRenderer.h"

class Decoration : public engine::Component {
public:
    glm::vec3 orgPos{0};              // rest local position
    glm::quat orgRot{1, 0, 0, 0};     // rest local rotation
    engine::Ref<engine::MeshRenderer> meshRenderer;
    int referenceIndex = 0;           // the mesh point whose doneness it shows

    void OnCloned(const engine::CloneMap& map) override { meshRenderer = map.Map(meshRenderer); }
};
