#include "game/UI/Common/UI_HoloIcon.h"

#include "engine/core/GameObject.h"

void UI_HoloIcon::SetHoloLevel(int level) {
    if (engine::Image* holo = img_holo.get()) holo->gameObject().SetActive(level > 0);
    // No material is the graphic's default look.
    if (engine::Image* bg = img_bg.get()) bg->material = level == 2 ? mat_holo : nullptr;
}
