#pragma once
// The close-up view of the finished dish, opened from the result screen: while it is open the
// zoom camera draws instead of the main camera, the banner advertisement is hidden, and the
// player can cycle the dish's looks ("dish") and decorations ("parts"). "exit" closes it and
// runs the action given to Enter (the result screen shows itself again).
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"

namespace engine {
class GameObject;
}

class UI_Zoom : public UI_Togglable {
public:
    static UI_Zoom* instance();
    // Makes the panel under the main canvas: the root "UI_Zoom" with its controls "dish",
    // "parts" and "exit". The scene sets zoomCamera.
    static UI_Zoom* Build(engine::GameObject* canvas);

    // The close-up camera (its object is switched off while the view is closed).
    engine::Ref<engine::Camera> zoomCamera;
    // The camera that was the main one when the view opened.
    engine::Ref<engine::Camera> main;
    // Run once when the view closes.
    std::function<void()> onExit;

    // Keeps `exitAction`, shows the panel, swaps the main camera for the zoom camera and hides
    // the banner (AdMob::ShowBanner). A second Enter while open only replaces the action.
    void Enter(std::function<void()> exitAction);
    // Hides the panel, gives the main camera back, runs the exit action and shows the banner.
    void Exit();
    // "dish": the dish's next look; "parts": its next decoration; "exit": Exit.
    void ButtonIsPressed(const std::string& id);

    // The view is open (from Enter to Exit).
    bool IsOpen() const { return isOpen; }

private:
    bool isOpen = false;
};
