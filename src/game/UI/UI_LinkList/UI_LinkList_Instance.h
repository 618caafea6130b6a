#pragma once
// One row of the link list: a completed tap (press and release on the row) opens `address` with
// the desktop's handler for it; a press alone does nothing.
#include <string>

#include "engine/core/Component.h"

class UI_LinkList_Instance : public engine::Component {
public:
    std::string address;

    // Hands the address to the desktop (engine::UrlOpener).
    void Open();
};
