#pragma once
// What a food is served on: the dish (Scripts/Dish) is the one. A food that lands on it lies
// there for good; the play controller counts it.
#include "game/FlyingPan/FoodCollider.h"

class DishCollider : public FoodCollider {};
