#pragma once
// A food as the stages list it; the same as Food.
#include "game/Food/Food.h"

class Meal : public Food {};
