#pragma once
// Clips the elements below it to its rectangle, for drawing and for pointer rays.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
