#pragma once
// Something in the 3D scene that a group can show and hide (star markers, captions). The base
// does nothing; sUIRenderer and sUIGroup below, and the game's own objects, give it meaning.
#include "engine/core/Component.h"

class sUIObject : public engine::Component {
public:
    virtual void Show() {}
    virtual void Hide() {}
};
