/*
 * Builds small interface scenes by handing on to the test scene builder, and puts together panels
 * and a sound probe itself. The probe fills SE with silent clips when constructed, so it has to
 * exist before the sounds a test wants to count.
 */
#include "support/game/UiTestScene.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "game/GeneralScripts/SE.h"
#include "support/game/SceneBuilder.h"

namespace ui_test {

engine::GameObject* MakeCanvas(glm::vec2 screen) {
    test_scene::SetScreen(screen);
    return test_scene::MakeCanvas();
}

engine::GameObject* FullScreen(const std::string& name, engine::GameObject* parent) {
    return test_scene::FullScreen(name, parent);
}

UI_Blocker* MakeBlocker(engine::GameObject* canvas) { return test_scene::MakeBlocker(canvas); }

UI_Fader* MakeFader(engine::GameObject* canvas) { return test_scene::MakeFader(canvas); }

// The Togglable is added here because MakePanel either fetches it or adds its logic component T
// after it.
engine::GameObject* MakePanelObject(const std::string& name, engine::GameObject* canvas) {
    engine::GameObject* panel = engine::CreateUIObject(name, canvas);
    engine::RectOf(*panel).StretchToParent();
    panel->AddComponent<Togglable>();
    FullScreen("content", panel);
    return panel;
}

SoundProbe::SoundProbe(std::vector<std::string> names) {
    std::vector<engine::AudioClipPtr> clips;
    for (const std::string& n : names)
        clips.push_back(std::make_shared<engine::AudioClip>(n, 48000, 1, std::vector<float>(48000, 0.0f)));
    SE::Initialize(clips);
}

// Only players still playing are reported, and stopping each keeps it out of the next Take(). Two
// players on the same clip give its name twice.
std::vector<std::string> SoundProbe::Take() {
    std::vector<std::string> played;
    for (const auto& audio : SE::statics().audios) {
        if (!audio || !audio->isPlaying()) continue;
        played.push_back(audio->clip()->Name());
        audio->Stop();
    }
    return played;
}

}  // namespace ui_test
