#pragma once
// The deformation of a solid food (a sausage, toast): the shape never changes; the model is
// pushed `camDist` toward the main camera (so it draws over the pan's rim), and doneness advances
// while the food lies on something and the fire burns.
#include "game/Food/Deformable.h"

class SolidDeform : public Deformable {
public:
    void ApplyDeformation() override;
};
