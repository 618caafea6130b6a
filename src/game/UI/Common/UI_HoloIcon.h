#pragma once
// A blinkable icon with a holographic look for rare things: level 1 shows the holo overlay,
// level 2 also gives the background the holo material.
#include <memory>

#include "engine/render/Material.h"
#include "game/UI/Common/UI_BlinkableIcon.h"

class UI_HoloIcon : public UI_BlinkableIcon {
public:
    engine::Ref<engine::Image> img_holo;
    std::shared_ptr<engine::Material> mat_holo;  // e.g. UIShaders::MakeMaterial(UIShaders::Holo)

    // 0: plain; 1: overlay shown; 2: overlay shown and the background in mat_holo.
    void SetHoloLevel(int level);
};
