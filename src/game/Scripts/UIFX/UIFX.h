#pragma once
// A short-lived interface effect (a score that floats up, a burst of stars): spawned from its
// pool by UIFX_Library::Spawn and handed back with Exit(). Effect kinds derive from it and give
// Enter() their behaviour.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class UIFX : public engine::Component {
public:
    // The pool it belongs to (set on spawn).
    std::string id;
    // The most copies of this effect on screen at once; a further spawn takes over the oldest.
    int copyCount = 3;

    engine::RectTransform& rectTransform() const { return engine::RectOf(gameObject()); }

    virtual void Enter() {}
    // Switches the effect off and gives it back to its pool.
    virtual void Exit();
};
