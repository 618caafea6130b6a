#pragma once
// Keeps the camera's view narrow: every frame, while `cam` is enabled, its vertical field of view
// is 8 degrees on a screen wider than tall, else 8 * height / width degrees (about 8 degrees
// across in portrait). The screen is the World's render screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class Zoom : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;

    static float FieldOfViewFor(int screenWidth, int screenHeight);

    void Update() override;
};
