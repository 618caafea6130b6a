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
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/ads/AdKind.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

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

// Advertising
class AdMob;
class BannerViewController;
template <engine::AdKind Kind>
class FullScreenAdController;

// The cooking rules and play
class Cam;
class CanvasTouchDetector;
class Dish;
class Stove;
class Effect;
class FoodController;
class FoodLibrary;
class FryingPan;
class Game;
class Oil;
class PlayReferee;
class Seasonings;
class Sensitivity;
class SizzleSound;
class Tweet;

// Panels
class CentralMessage;
class Logo;
class Tutorial;
class UI_AskDonation;
class UI_Choices;
class UI_Dialogue;
class UI_FancyMessage;
class UI_Flip;
class UI_Game;
class UI_LinkList;
class UI_Note;
class UI_Option;
class UI_Recommend;
class UI_Result;
class UI_StageSelect;
class UI_Tutorial;
class UI_Zoom;

// Composition
class AutoPlay;
class Devtools;
class Initializer;
class SandboxPlay;

struct SceneServices {
    // The general library's hosts: made first, before any panel or play object.
    engine::Ref<SaveControl> saveControl;
    engine::Ref<Routine> routine;
    engine::Ref<ModalThread> modalThread;
    engine::Ref<Refresher> refresher;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<Orientation> orientation;
    engine::Ref<ForceRenderRate> forceRenderRate;  // optional: only a paced (windowed) scene has one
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
    engine::Ref<UI_Processing> processing;  // optional: the main scene shows no processing notice
    engine::Ref<GUILoadingScreen> loadingScreen;  // kept across scene loads

    // The cooking scene (MainWorld): the pan and its oil, the dish, the spawner and the food
    // templates, the seasonings, the effects and the frying sound, the camera holder, the
    // control settings; the play controller, which the foods also see as their referee.
    engine::Ref<FryingPan> fryingPan;
    engine::Ref<Oil> oil;
    engine::Ref<Dish> dish;
    engine::Ref<Stove> stove;
    engine::Ref<FoodController> foodController;
    engine::Ref<FoodLibrary> foodLibrary;
    engine::Ref<Seasonings> seasonings;
    engine::Ref<Effect> effect;
    engine::Ref<SizzleSound> sizzleSound;
    engine::Ref<Cam> cam;
    engine::Ref<Sensitivity> sensitivity;
    engine::Ref<CanvasTouchDetector> touchDetector;  // the touch surface the pan is dragged on
    engine::Ref<Game> game;
    engine::Ref<PlayReferee> referee;
    // The options panel's share button.
    engine::Ref<Tweet> tweet;

    // Panels: each filled by its own Build, so a test scene made of the game's builders has it.
    engine::Ref<UI_Flip> flip;
    engine::Ref<UI_Game> uiGame;
    engine::Ref<UI_StageSelect> stageSelect;
    engine::Ref<UI_Result> result;
    engine::Ref<UI_AskDonation> askDonation;
    engine::Ref<UI_Zoom> zoom;
    engine::Ref<UI_LinkList> linkList;
    engine::Ref<UI_Recommend> recommend;
    engine::Ref<UI_Choices> choices;
    engine::Ref<UI_Tutorial> album;  // the tutorial's picture albums
    engine::Ref<UI_Dialogue> dialogue;
    engine::Ref<UI_Note> note;
    engine::Ref<UI_FancyMessage> fancyMessage;
    engine::Ref<UI_Option> option;
    engine::Ref<Tutorial> tutorial;  // the tutorial's scripts (Story)
    // The canvas's layer "UIFX" the interface effects show under, in front of the panels.
    engine::Ref<engine::RectTransform> effectsLayer;
    // Optional: the start-up scenes' logo, gone once the main scene's set-up is done.
    engine::Ref<Logo> logo;
    // Optional: a message over the play area; the main scene has none.
    engine::Ref<CentralMessage> centralMessage;

    // Composition: the automatic mode, the set-up, the developers' console and free play.
    engine::Ref<AutoPlay> autoPlay;
    engine::Ref<Initializer> initializer;
    engine::Ref<Devtools> devtools;
    // Optional: only with the developers' free play (MainScene::Options::sandbox).
    engine::Ref<SandboxPlay> sandboxPlay;

    // Advertising: the service and its three controllers, on one object (AdMob::Build).
    engine::Ref<AdMob> adMob;
    engine::Ref<BannerViewController> bannerViewController;
    engine::Ref<FullScreenAdController<engine::AdKind::Interstitial>> interstitialAdController;
    engine::Ref<FullScreenAdController<engine::AdKind::Rewarded>> rewardedAdController;

    // The names of the fields left empty, in the order above, but for the optional ones. After
    // the game's builder has made the main scene the list is empty: a name in it is a service
    // the builder forgot.
    std::vector<std::string> Missing() const;
    // The current World's services (asserts that a World is current).
    static SceneServices& Current();
    // The same, or nullptr when no World is current.
    static SceneServices* CurrentOrNull();
};
