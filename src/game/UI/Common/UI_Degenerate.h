#pragma once
// A blinkable icon with nothing added, under its own name (the entries of degenerate lists).
#include "game/UI/Common/UI_BlinkableIcon.h"

class UI_Degenerate : public UI_BlinkableIcon {};
