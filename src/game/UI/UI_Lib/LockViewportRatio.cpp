/*
 * Start checks the platform and runs one routine, which wraps the content of the listed canvases
 * in a scaling child, creates the background camera and then keeps the viewports in step with the
 * screen. The wrapping happens once, so children added directly to a canvas later are not scaled
 * by its fitter.
 */
#include "game/UI/UI_Lib/LockViewportRatio.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UI_Lib/ScaleFitter.h"

std::string LockViewportRatio::RunningPlatform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "OSXPlayer";
#elif defined(_WIN32)
    return "WindowsPlayer";
#else
    return "LinuxPlayer";
#endif
}

engine::ViewportRect LockViewportRatio::Letterbox(glm::vec2 design, glm::vec2 screen) {
    const float ratio = design.x / std::max(design.y, 1e-6f);
    const float a = screen.x / std::max(screen.y, 1e-6f);
    // The result is in fractions of the screen. A 1920 x 1080 design on 2400 x 1080 gives 1.778 /
    // 2.222 = 0.8 of the width with 0.1 free on each side.
    if (ratio < a) return {(1 - ratio / a) / 2, 0, ratio / a, 1};
    return {0, (1 - a / ratio) / 2, 1, a / ratio};
}

void LockViewportRatio::Start() {
    // An empty platform list therefore turns the component off everywhere.
    if (std::find(platforms.begin(), platforms.end(), RunningPlatform()) == platforms.end()) return;
    StartRoutine("CR_Ratio", CR_Ratio());
}

void LockViewportRatio::ApplyViewports(glm::vec2 screen) {
    engine::ViewportRect rect = Letterbox(referencePixelSize, screen);
    for (const auto& camera : cameras)
        if (camera) camera->rect = rect;
}

engine::Routine LockViewportRatio::CR_Ratio() {
    for (const auto& canvasRef : canvases) {
        engine::Canvas* canvas = canvasRef.get();
        if (!canvas) continue;
        engine::GameObject& root = canvas->gameObject();
        // Listed before the fitter exists, or the fitter would be among the children moved below
        // itself.
        std::vector<engine::Transform*> children = root.transform().children();
        engine::GameObject* fitter = engine::CreateUIObject("fitter", &root);
        engine::RectOf(*fitter).StretchToParent();
        for (engine::Transform* child : children) child->SetParent(&fitter->transform(), false);
        auto* scale = fitter->AddComponent<ScaleFitter>();
        // The size is set before the mode, because SetAspectMode recomputes the rectangle at once.
        scale->m_size = referencePixelSize;
        scale->SetAspectMode(ScaleFitter::AspectMode::FitInParent);
    }

    engine::GameObject* filler = engine::GameObject::Create("fillerCamera");
    auto* camera = filler->AddComponent<engine::Camera>();
    camera->cullingMask = 0;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    camera->depth = -10;
    fillerCamera = camera;

    glm::vec2 screen = engine::Input::Current().screenSize();
    ApplyViewports(screen);
    for (;;) {
        co_await engine::NextFrame();
        glm::vec2 now = engine::Input::Current().screenSize();
        if (now != screen) {
            screen = now;
            ApplyViewports(screen);
        }
    }
}
