#pragma once
// Base of everything a food can land on: the pan, the dish and the ground. Each sits on an
// object that carries a collider on the layer "Pan"; a food that hits such a collider asks which
// kind of FoodCollider its object (or an ancestor) carries.
#include "engine/core/Component.h"

class FoodCollider : public engine::Component {
public:
    // Nothing reads it; kept with the scene data.
    float radius = 1.5f;
};
