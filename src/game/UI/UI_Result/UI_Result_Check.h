#pragma once
// A result row with a check mark: whether the foods lie centred on the dish, or whether the
// faced foods ended face up. The mark is the icon "Valid" or "Invalid" of the asset library.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/UI/UI_Result/UI_Result_Instance.h"

class UI_Result_Check : public UI_Result_Instance {
public:
    engine::Ref<engine::Image> img_check;

    void SetState(bool b);
};
