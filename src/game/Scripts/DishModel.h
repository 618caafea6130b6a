#pragma once
// A name for one of the dish's alternative looks.
#include <string>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

struct DishModel {
    engine::Ref<engine::GameObject> gameObject;
    std::string id;
};
