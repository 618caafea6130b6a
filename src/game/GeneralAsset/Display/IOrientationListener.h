#pragma once
// Told when the screen turns between landscape and portrait (see Orientation).
#include "game/GeneralAsset/Display/OrientationType.h"

class IOrientationListener {
public:
    virtual ~IOrientationListener() = default;
    virtual void Orient(OrientationType type) = 0;
};
