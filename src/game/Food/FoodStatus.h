#pragma once
// The play controller's record of one food during an attempt.
#include "engine/core/Object.h"

class Food;

struct FoodStatus {
    engine::Ref<Food> food;
    // The face that was up at the last counted landing; true when the attempt starts.
    bool faceUp = true;
    // Flips counted so far.
    int count_flip = 0;
};
