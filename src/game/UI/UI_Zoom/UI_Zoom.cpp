/*
 * Opens and closes the close-up view by swapping which camera is enabled and toggling the banner.
 * Enter remembers the camera it switched off in `main`, Exit switches that one on again, and
 * `isOpen` keeps the swap from running twice in a row.
 */
#include "game/UI/UI_Zoom/UI_Zoom.h"

#include "engine/core/GameObject.h"
#include "game/AdMob/AdMob.h"
#include "engine/core/Log.h"
#include "game/Scripts/Dish.h"
#include "game/Services/Instance.h"

namespace {

void ShowBanner(bool show) {
    if (AdMob* ads = AdMob::instance()) ads->ShowBanner(show);
}

}  // namespace

UI_Zoom* UI_Zoom::instance() { return RequiredInstance(&SceneServices::zoom, "UI_Zoom"); }

void UI_Zoom::Enter(std::function<void()> exitAction) {
    onExit = std::move(exitAction);
    Show();
    if (isOpen) return;
    isOpen = true;
    engine::Camera* zoom = zoomCamera.get();
    if (!zoom) engine::Log::Error("UI_Zoom: no zoom camera; the view keeps the main camera.");
    engine::Camera* current = engine::Camera::main();
    // When the zoom camera already is the main one, `main` stays empty and Exit has no camera to
    // give back.
    if (zoom && current != zoom) {
        main = current;
        if (current) current->SetEnabled(false);
    }
    if (zoom) {
        zoom->gameObject().SetActive(true);
        zoom->SetEnabled(true);
    }
    ShowBanner(false);
}

void UI_Zoom::Exit() {
    Hide();
    if (!isOpen) return;
    // Cleared before the exit action runs, so an Enter made by that action gets past its early
    // return and swaps the cameras again.
    isOpen = false;
    if (engine::Camera* previous = main.get()) previous->SetEnabled(true);
    main.reset();
    if (engine::Camera* zoom = zoomCamera.get()) zoom->gameObject().SetActive(false);
    // The action may open the view again: take it first.
    std::function<void()> action = std::move(onExit);
    onExit = nullptr;
    if (action) action();
    ShowBanner(true);
}

void UI_Zoom::ButtonIsPressed(const std::string& id) {
    if (id == "dish") {
        if (Dish* dish = Dish::instance()) dish->ShiftDish();
    } else if (id == "parts") {
        if (Dish* dish = Dish::instance()) dish->ShiftParts();
    } else if (id == "exit") {
        Exit();
    }
}
