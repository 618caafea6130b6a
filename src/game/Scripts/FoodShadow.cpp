/*
 * Re-places the blob at its food after every update, overriding the position, rotation and scale
 * it would inherit as a child.
 */
#include "game/Scripts/FoodShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void FoodShadow::LateUpdate() {
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    const glm::vec3 food = parent->position();
    // Higher foods cast smaller blobs: down to 40 % at 3 units up.
    const float lift = std::max(0.0f, food.y - groundY);
    const float scale = diameter * std::clamp(1.0f - 0.2f * lift, 0.4f, 1.0f);
    transform().SetPosition(food);
    transform().SetRotation(glm::quat(1, 0, 0, 0));
    const glm::vec3 parentScale = parent->lossyScale();
    // Dividing by the parent's scale keeps the diameter in world units; the 1e-4 floor prevents
    // division by zero.
    transform().SetLocalScale(glm::vec3(scale / std::max(parentScale.x, 1e-4f), 1, scale / std::max(parentScale.z, 1e-4f)));
}
