#include "game/Scripts/Scene/MainScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/AdMob/AdMob.h"
#include "game/AdMob/BannerViewController.h"
#include "game/Flags/Flags.h"
#include "game/Game/Game.h"
#include "game/Game/StickyHint.h"
#include "game/GeneralAsset/Display/ForceRenderRate.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "game/GeneralAsset/Jobs/Refresher.h"
#include "game/GeneralAsset/Jobs/Routine.h"
#include "game/GeneralAsset/Save/SaveControl.h"
#include "game/GeneralAsset/Settings/AudioManager.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/GeneralAsset/Panels/UI_Fader.h"
#include "game/GeneralScripts/BGM.h"
#include "game/GeneralScripts/Devtools/Devtools_Commands.h"
#include "game/GeneralScripts/FocusManager.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/GeneralScripts/GUILoadingScreen/GUILoadingScreen.h"
#include "game/GeneralScripts/MainCanvas.h"
#include "game/Lib/Lib.h"
#include "game/Services/SceneServices.h"
#include "game/Scripts/ArtTextures.h"
#include "game/Scripts/Scene/Initializer.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/Scripts/Scene/PlayDisplay.h"
#include "game/Scripts/Scene/SettingsHooks.h"
#include "game/Scripts/PlayAreaFit.h"
#include "game/Scripts/UIFX/UIFX_AddScore.h"
#include "game/Services/Instance.h"
#include "game/Story/Tutorial.h"
#include "game/AutoPlay/AutoPlay.h"
#include "game/Tools/Autopilot/Autopilot.h"
#include "game/UI/UI_AskDonation/UI_AskDonation.h"
#include "game/UI/UI_Choices/UI_Choices.h"
#include "game/UI/UI_Dialogue/UI_Dialogue.h"
#include "game/UI/UI_FancyMessage/UI_FancyMessage.h"
#include "game/UI/UI_Flip/UI_Flip.h"
#include "game/UI/UI_Game/UI_Game.h"
#include "game/UI/UI_LinkList/UI_LinkList.h"
#include "game/UI/UI_Option/UI_Option.h"
#include "game/UI/UI_Recommend/UI_Recommend.h"
#include "game/UI/UI_Result/UI_Result.h"
#include "game/UI/UI_Zoom/UI_Zoom.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"
#include "game/UI/UI_Tutorial/UI_Tutorial.h"

namespace {
// The reference size the canvas scales from: the game's portrait phone screen.
constexpr float kDesignWidth = 540, kDesignHeight = 960;

void BuildServices(const MainScene::Options& options) {
    // The asset library first (the start-up scenes have usually installed it already):
    // everything after it finds its pictures, sounds and stages there.
    Lib::InstallGameLibrary(MainScene::AssetFolder(options));
    ConnectSettingsHooks();

    engine::GameObject* services = engine::GameObject::Create("Services");
    SceneServices& scene = SceneServices::Current();
    scene.modalThread = services->AddComponent<ModalThread>();
    scene.gameLanguage = services->AddComponent<GameLanguage>();
    scene.focusManager = services->AddComponent<FocusManager>();
    services->AddComponent<Flags>();
    // The general library's other hosts (MainWorld makes these only when it is built alone).
    scene.saveControl = services->AddComponent<SaveControl>();
    scene.routine = services->AddComponent<Routine>();
    scene.refresher = services->AddComponent<Refresher>();
    scene.audioManager = services->AddComponent<AudioManager>();
    BGM* bgm = engine::GameObject::Create("BGM")->AddComponent<BGM>();
    bgm->entries = BGM::LoadGameEntries();
    scene.bgm = bgm;
    Devtools_Commands::Build();
}

engine::GameObject* FullScreen(const char* name, engine::GameObject* parent) {
    engine::GameObject* o = engine::CreateUIObject(name, parent);
    engine::RectOf(*o).StretchToParent();
    o->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    return o;
}

// The panels the play controller shows an attempt with (PlayDisplay), and the dialogue.
struct BuiltPanels {
    PlayPanels play;
    UI_Dialogue* dialogue = nullptr;
};

engine::GameObject* BuildCanvas(const MainWorld::Handles& world, BuiltPanels& panels) {
    engine::GameObject* root = engine::CreateUIObject("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {kDesignWidth, kDesignHeight};
    SceneServices& services = SceneServices::Current();
    services.mainCanvas = root->AddComponent<MainCanvas>();
    services.togglableManager = root->AddComponent<TogglableManager>();

    // Panels, bottom to top.
    panels.play.flip = UI_Flip::Build(root);
    panels.play.inGame = UI_Game::Build(root, world.game);
    panels.play.stageSelect = UI_StageSelect::Build(root);
    panels.play.result = UI_Result::Build(root);
    panels.play.donation = UI_AskDonation::Build(root);
    if (UI_Zoom* zoom = UI_Zoom::Build(root)) zoom->zoomCamera = world.zoomCamera;
    UI_LinkList::Build(root);
    UI_Recommend::Build(root);
    UI_Choices::Build(root);
    UI_Tutorial::Build(root);
    panels.dialogue = UI_Dialogue::Build(root);
    UI_Note::Build(root);
    panels.play.banner = UI_FancyMessage::Build(root);
    // The automatic mode's driving loop: the autopilot, every stage from the stage select.
    if (AutoPlay* autoPlay = AutoPlay::Build(root)) autoPlay->driver = Autopilot::Driver({});
    UI_Option::Build(root);
    UI_StageSelect::openOption = [] {
        if (UI_Option* options = UI_Option::instance()) options->Enter();
    };

    // The interface effects (floating scores) in front of the panels.
    engine::GameObject* effects = engine::CreateUIObject("UIFX", root);
    engine::RectOf(*effects).StretchToParent();
    services.effectsLayer = &engine::RectOf(*effects);
    UIFX_AddScore::RegisterEffect();

    // Over every panel: the input blocker and the fader.
    services.blocker = FullScreen("Blocker_All", root)->AddComponent<UI_Blocker>();
    services.fader = FullScreen("Fader", root)->AddComponent<UI_Fader>();
    return root;
}
// What the in-game display covers of a screen, in pixels: the exit and slow-motion buttons in the
// top corners (80 units tall, 14 from the edges: UI_Game) and the banner along the bottom, each
// with a few units to spare. The canvas's scale is the one it takes for that screen.
std::function<std::vector<PlayAreaFit::Rect>(glm::vec2)> InGameDisplay(engine::GameObject* canvasObject) {
    engine::Ref<engine::Canvas> canvas(canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr);
    return [canvas, banner = engine::Ref<BannerViewController>()](glm::vec2 screen) mutable {
        float s = 1;
        if (const engine::Canvas* c = canvas.get(); c && c->referenceResolution.x > 0 && c->referenceResolution.y > 0) {
            const float lw = std::log2(screen.x / c->referenceResolution.x);
            const float lh = std::log2(screen.y / c->referenceResolution.y);
            s = std::exp2(lw + (lh - lw) * c->matchWidthOrHeight);
        }
        const float spare = 8 * s, top = (14 + 80) * s + spare;
        if (!banner) banner = OptionalInstance(&SceneServices::bannerViewController);
        const float strip = banner ? banner->GetHeightInPixels() : 0;
        std::vector<PlayAreaFit::Rect> covered;
        covered.emplace_back(0, screen.y - top, (14 + 80) * s + spare, screen.y);
        covered.emplace_back(screen.x - (14 + 176) * s - spare, screen.y - top, screen.x, screen.y);
        if (strip > 0) covered.emplace_back(0, 0, screen.x, strip + spare);
        return covered;
    };
}
}  // namespace

std::string MainScene::AssetFolder(const Options& options) {
    if (!options.assetFolder.empty()) return options.assetFolder;
    return MainWorld::DefaultAssetFolder();
}

void MainScene::Register(engine::SceneManager& scenes, const Options& options) {
    scenes.Register(kName, [options](engine::Scene&) { Build(options); });
    // While the logo holds the scene back, its painted textures are read.
    scenes.SetPreloader(kName, [] { ArtTextures::Current().Preload(); });
}

void MainScene::Build(const Options& options) {
    BuildServices(options);
    MainWorld::Options world;
    world.assetFolder = MainScene::AssetFolder(options);
    world.pacing = options.pacing;
    world.shadows = options.shadows;
    world.zoom = options.zoom;
    world.generalHosts = false;  // made with the services above
    const MainWorld::Handles built = MainWorld::Build(world);
    BuiltPanels panels;
    engine::GameObject* canvas = BuildCanvas(built, panels);
    if (built.game) ConnectPlayDisplay(*built.game, panels.play);
    if (built.fit) built.fit->hud = InGameDisplay(canvas);
    if (options.sandbox) options.sandbox(built);
    auto* hint = engine::GameObject::Create("StickyHint")->AddComponent<StickyHint>();
    hint->game = built.game;
    if (panels.dialogue)
        hint->tell = [dialogue = engine::Ref<UI_Dialogue>(panels.dialogue)](const std::string& message) {
            if (UI_Dialogue* d = dialogue.get()) d->Enter({message});
        };
    auto* setup = engine::GameObject::Create("Initializer")->AddComponent<Initializer>();
    setup->pacer = built.pacer;
    setup->sandbox = bool(options.sandbox);
    SceneServices& services = SceneServices::Current();
    services.initializer = setup;
    // The tutorial's scripts, over the in-game display and the input blocker.
    Tutorial::Build(services.uiGame.get(), services.blocker.get());
    // Advertising, which the initializer starts first thing.
    AdMob::Build();
    // The loading screen the start-up shows (made once per World: it outlives scene loads).
    GUILoadingScreen::Build();
}

engine::GameObject* MainScene::Canvas() {
    MainCanvas* canvas = OptionalInstance(&SceneServices::mainCanvas);
    return canvas ? &canvas->gameObject() : nullptr;
}
