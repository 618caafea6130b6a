#pragma once
// One entry of a degenerate list: a blinkable icon in a pooled row.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/UI/Common/UI_Degenerate.h"

class UI_DegenerateLister_Entry : public engine::Component {
public:
    engine::Ref<UI_Degenerate> icon;
};
