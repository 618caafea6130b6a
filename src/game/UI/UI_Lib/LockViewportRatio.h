#pragma once
// Keeps the design proportion on any screen: the listed cameras are letterboxed to the design
// size's proportion (bars left and right on a wider screen, above and below on a taller one),
// a camera "fillerCamera" that draws nothing paints the bars mid grey, and every listed
// canvas gets a "fitter" child that scales the design into it (ScaleFitter, FitInParent).
// The screen size is watched every frame; the letterbox follows a change.
//
// Acts only on the platforms listed (by RunningPlatform() name).
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ViewportRect.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"

class LockViewportRatio : public engine::Component {
public:
    // Names as RunningPlatform() gives them.
    std::vector<std::string> platforms;
    std::vector<engine::Ref<engine::Camera>> cameras;
    std::vector<engine::Ref<engine::Canvas>> canvases;
    glm::vec2 referencePixelSize{1920, 1080};  // the design size, pixels
    engine::Ref<engine::Camera> fillerCamera;  // made by the routine

    // "LinuxPlayer", "WindowsPlayer", "OSXPlayer", "Android" or "IPhonePlayer".
    static std::string RunningPlatform();
    // The camera rectangle that letterboxes `design` proportion on a screen of `screen` pixels.
    static engine::ViewportRect Letterbox(glm::vec2 design, glm::vec2 screen);

    void Start() override;

private:
    engine::Routine CR_Ratio();
    void ApplyViewports(glm::vec2 screen);
};
