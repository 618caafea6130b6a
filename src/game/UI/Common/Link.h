#pragma once
// Marks a control that leaves the game for an address outside it (the share button). It holds
// nothing and does nothing; tools and tests find such controls by it.
#include "engine/core/Component.h"

class Link : public engine::Component {};
