/*
 * Shows the passed or failed state by swapping the picture's sprite.
 */
#include "game/UI/UI_Result/UI_Result_Check.h"

#include "game/UI/Common/UISprite.h"

void UI_Result_Check::SetState(bool b) {
    if (engine::Image* image = img_check.get()) image->sprite = UISprite(b ? "Valid" : "Invalid");
}
