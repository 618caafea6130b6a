#pragma once
// A two-state picture (a switch, a check box): SetOn shows `spr_on` or `spr_off`.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class UI_Toggle : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> spr_on;
    std::shared_ptr<engine::Sprite> spr_off;
    engine::Ref<engine::Image> image;

    void SetOn(bool on) {
        if (engine::Image* i = image.get()) i->sprite = on ? spr_on : spr_off;
    }
};
