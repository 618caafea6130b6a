#pragma once
// Small scenes for the interface tests: a screen-space canvas (with the panel registry on it),
// a full-screen blocker and fader, panels, and a probe that tells which sound effects played.
// Made with the test scene builder (support/game/SceneBuilder.h).
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/GeneralAsset/Panels/Togglable.h"

class UI_Blocker;
class UI_Fader;

namespace ui_test {

// One frame of this length makes the 0.125 s fades exactly eight frames long.
constexpr double kStep = 1.0 / 64.0;

// A `screen`-sized screen (400 x 800 unless told) with one canvas carrying the panel registry.
engine::GameObject* MakeCanvas(glm::vec2 screen = {400, 800});

// A full-screen child of `parent` with an image.
engine::GameObject* FullScreen(const std::string& name, engine::GameObject* parent);

UI_Blocker* MakeBlocker(engine::GameObject* canvas);
UI_Fader* MakeFader(engine::GameObject* canvas);

// A full-screen panel object named `name` with its Togglable and one child "content".
engine::GameObject* MakePanelObject(const std::string& name, engine::GameObject* canvas);

// A panel named `name` with one child "content"; T is its logic component (or Togglable alone).
template <class T = Togglable>
T* MakePanel(const std::string& name, engine::GameObject* canvas) {
    engine::GameObject* panel = MakePanelObject(name, canvas);
    if constexpr (std::is_same_v<T, Togglable>)
        return panel->GetComponent<Togglable>();
    else
        return panel->AddComponent<T>();
}

// Sound effects by name: SE with a long silent clip for each name; Take() answers the names
// that started since the last Take, in the order of the players, and silences them.
class SoundProbe {
public:
    explicit SoundProbe(std::vector<std::string> names = {"OpenWindow", "CloseWindow", "Button",
                                                          "Disabled"});
    std::vector<std::string> Take();
};

}  // namespace ui_test
