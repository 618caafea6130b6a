#pragma once
// The floor below the cooking area. A food that lands on it ends the attempt.
#include "game/FlyingPan/FoodCollider.h"

class Ground : public FoodCollider {};
