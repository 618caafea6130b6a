/*
 * Sends the stored address to the URL opener, read afresh at each call.
 */
#include "game/UI/UI_LinkList/UI_LinkList_Instance.h"

#include "engine/platform/UrlOpener.h"

void UI_LinkList_Instance::Open() { engine::UrlOpener::Open(address); }
