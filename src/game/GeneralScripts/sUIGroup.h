#pragma once
// Shows or hides every direct child that carries a sUIObject, then logs "Show <name>" or
// "Hide <name>".
#include "game/GeneralScripts/sUIObject.h"

class sUIGroup : public sUIObject {
public:
    void Show() override;
    void Hide() override;

private:
    void Each(bool show);
};
