/*
 * Ends an effect through UIFX_Library::ExitUIFX, which finds its pool by id.
 */
#include "game/Scripts/UIFX/UIFX.h"

#include "game/Scripts/UIFX/UIFX_Library.h"

void UIFX::Exit() {
    UIFX_Library::ExitUIFX(this);
}
