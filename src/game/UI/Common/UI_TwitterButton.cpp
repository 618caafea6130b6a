/*
 * Passes the address to the URL opener when clicked.
 */
#include "game/UI/Common/UI_TwitterButton.h"

#include "engine/platform/UrlOpener.h"

void UI_TwitterButton::OnPointerClick(engine::PointerEventData&) { engine::UrlOpener::Open(address); }
