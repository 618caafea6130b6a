#pragma once
// Transparency and pointer behaviour of a whole subtree of the canvas. Effects multiply down
// the hierarchy until a group that ignores its parents.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool IsInteractable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine
