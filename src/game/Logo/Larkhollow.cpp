/*
 * Requests the next scene at once and leaves an endless routine to redraw the label from the game
 * time.
 */
#include "game/Logo/Larkhollow.h"

#include <cmath>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

std::string_view Larkhollow::LoadingLabel(double seconds) {
    // Subtracting the floor gives a fraction in [0, 1), for negative times too: 2.6 gives 0.6, so
    // "Loading..".
    const double fraction = seconds - std::floor(seconds);
    if (fraction < 0.25) return "Loading";
    if (fraction < 0.5) return "Loading.";
    if (fraction < 0.75) return "Loading..";
    return "Loading...";
}

void Larkhollow::Start() {
    StartRoutine("LoadingGo", LoadingGo());
    world().scenes.LoadScene(kNextScene);
}

engine::Routine Larkhollow::LoadingGo() {
    while (true) {
        if (engine::Text* text = loadingText.get()) text->SetText(std::string(LoadingLabel(world().time.time)));
        co_await engine::NextFrame();
    }
}
