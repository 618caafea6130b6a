#pragma once
// The scene's services: the objects a scene has one of, in named fields, filled by whoever builds
// the scene (Scripts/Scene: MainScene and MainWorld for the game; the tests' scene builder). One
// set per World, like the engine's own context: a fresh World starts with every field empty.
//
// Components get their collaborators as Refs when they are built (Game gets its stove and dish).
// The few reached from anywhere keep their `instance()`, which reads a field here through one of
// the two policies of Instance.h. Nothing here makes an object: a field left empty is a fault of
// the scene's builder, and a test of that builder finds it.
//
// Only forward declarations: reading a field needs the type's own header, and the include rules
// (tests/structure/layers.txt) say which folders may include it.
#include "engine/core/Object.h"

namespace engine {
class World;
}

// General library
class AudioManager;
class BGM;
class FocusManager;
class ForceRenderRate;
class GameLanguage;
class GUILoadingScreen;
class LibLoader;
class MainCanvas;
class ModalThread;
class Orientation;
class Refresher;
class Routine;
class SaveControl;
class SE;
class TogglableManager;
class UI_Blocker;
class UI_Fader;
class UI_Processing;

struct SceneServices {
    // The general library's hosts: made first, before any panel or play object.
    engine::Ref<SaveControl> saveControl;
    engine::Ref<Routine> routine;
    engine::Ref<ModalThread> modalThread;
    engine::Ref<Refresher> refresher;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<Orientation> orientation;
    engine::Ref<ForceRenderRate> forceRenderRate;
    engine::Ref<TogglableManager> togglableManager;
    engine::Ref<FocusManager> focusManager;
    engine::Ref<GameLanguage> gameLanguage;
    engine::Ref<BGM> bgm;              // the music; optional (the sound tools' scenes have none)
    engine::Ref<SE> soundEffects;      // made by SE::Initialize at start-up, kept across loads
    engine::Ref<LibLoader> libLoader;  // optional: a scene may hand its library over instead

    // The interface's frame: the main canvas and the full-screen layers over it.
    engine::Ref<MainCanvas> mainCanvas;
    engine::Ref<UI_Blocker> blocker;
    engine::Ref<UI_Fader> fader;
    engine::Ref<UI_Processing> processing;
    engine::Ref<GUILoadingScreen> loadingScreen;  // kept across scene loads

    // The current World's services (asserts that a World is current).
    static SceneServices& Current();
    // The same, or nullptr when no World is current.
    static SceneServices* CurrentOrNull();
};
