#pragma once
// Small scenes for the interface tests: a screen-space canvas (with the panel registry on it and
// the general library's hosts beside it), a full-screen blocker and fader, panels, and a probe
// that tells which sound effects played. Each goes into the World's SceneServices, as the game's
// builder puts its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/GeneralAsset/Panels/UI_Fader.h"
#include "game/GeneralScripts/SE.h"
#include "game/Scripts/Scene/GeneralHosts.h"
#include "game/Services/SceneServices.h"
#include "support/TestWorld.h"

namespace ui_test {

// One frame of this length makes the 0.125 s fades exactly eight frames long.
constexpr double kStep = 1.0 / 64.0;

// A 400 x 800 screen with one canvas carrying the panel registry; the general hosts (the job
// queue the panels pause, the routine host ...) with the first canvas.
inline engine::GameObject* MakeCanvas(glm::vec2 screen = {400, 800}) {
    engine::Input::Current().SetScreen(screen, 96);
    engine::GameObject* root = engine::CreateUIObject("Canvas");
    root->AddComponent<engine::Canvas>();
    SceneServices& services = SceneServices::Current();
    services.togglableManager = root->AddComponent<TogglableManager>();
    if (!services.modalThread) GeneralHosts::Build();
    return root;
}

// A full-screen child of `parent` with an image.
inline engine::GameObject* FullScreen(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = engine::CreateUIObject(name, parent);
    engine::RectOf(*o).StretchToParent();
    o->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    return o;
}

inline UI_Blocker* MakeBlocker(engine::GameObject* canvas) {
    UI_Blocker* blocker = FullScreen("Blocker_All", canvas)->AddComponent<UI_Blocker>();
    SceneServices::Current().blocker = blocker;
    return blocker;
}

inline UI_Fader* MakeFader(engine::GameObject* canvas) {
    UI_Fader* fader = FullScreen("Fader", canvas)->AddComponent<UI_Fader>();
    SceneServices::Current().fader = fader;
    return fader;
}

// A panel named `name` with one child "content"; T is its logic component (or Togglable alone).
template <class T = Togglable>
T* MakePanel(const std::string& name, engine::GameObject* canvas) {
    engine::GameObject* panel = engine::CreateUIObject(name, canvas);
    engine::RectOf(*panel).StretchToParent();
    panel->AddComponent<Togglable>();
    FullScreen("content", panel);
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
                                                          "Disabled"}) {
        std::vector<engine::AudioClipPtr> clips;
        for (const std::string& n : names)
            clips.push_back(
                std::make_shared<engine::AudioClip>(n, 48000, 1, std::vector<float>(48000, 0.0f)));
        SE::Initialize(clips);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> played;
        for (const auto& audio : SE::statics().audios) {
            if (!audio || !audio->isPlaying()) continue;
            played.push_back(audio->clip()->Name());
            audio->Stop();
        }
        return played;
    }
};

}  // namespace ui_test
