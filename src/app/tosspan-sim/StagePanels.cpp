// tosspan-sim stage-panels OUTDIR [--size WxH]: the stage select and the in-game display drawn
// offscreen over the cooking scene, for judging their look: an open stage with its foods on the
// pan (stage_select.png), a locked one (stage_locked.png), the stage being played with its flip
// counters (in_game.png) and slow motion's overlay (slow.png). The stages are made here: an
// open one with three foods, one with two, and one that needs more stars than there are.
// Exit status 0, 1 when no picture can be drawn, 2 for bad arguments.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRendering.h"
#include "game/Flags/Flags.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/TogglableManager.h"
#include "game/GeneralAsset/UI_Blocker.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/SandboxScene.h"
#include "game/Scripts/SceneLook.h"
#include "game/Scripts/Stage.h"
#include "game/Scripts/Zoom.h"
#include "game/UI/UI_Flip/UI_Flip.h"
#include "game/UI/UI_Game/UI_Game.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"

#include "Commands.h"

namespace {

// RunStagePanels sets up its own GL context and World, writes the sample stages below as JSON
// files into a temporary folder and adds them to the loaded library. It then builds the cooking
// scene with the canvas over it and walks through the game's states in order: stage select, locked
// page, started stage, slow motion. Each picture continues from the state the one before left
// behind, so the order of the calls matters. The order of kStages matters too, because pages are
// opened by index and the first entry is given the best score.
struct ShotStage {
    // Serves both as the library id and as the file's name: "omelette" is written to
    // omelette.json.
    const char* id;
    const char* json;
};

// An open stage first (the page shown), a harder open one, then one locked behind 9 stars.
const ShotStage kStages[] = {
    {"omelette",
     R"({"title": {"en": "Breakfast Trio", "jp": "あさごはん三品", "id": "Trio Sarapan"}, "requiredStars": 0,
         "foods": [{"food": "Egg", "flipNum": 1}, {"food": "Bacon", "flipNum": 2}, {"food": "Toast", "flipNum": 3}]})"},
    {"steak",
     R"({"title": {"en": "Steak Night", "jp": "ステーキの夜", "id": "Malam Steik"}, "requiredStars": 0,
         "foods": [{"food": "Steak", "flipNum": 2}, {"food": "Sausage", "flipNum": 1}]})"},
    {"gyoza",
     R"({"title": {"en": "Gyoza Party", "jp": "ぎょうざパーティー", "id": "Pesta Gyoza"}, "requiredStars": 9,
         "foods": [{"food": "Gyoza", "flipNum": 1}, {"food": "Gyoza", "flipNum": 1}, {"food": "Gyoza", "flipNum": 1},
                   {"food": "Gyoza", "flipNum": 1}, {"food": "Gyoza", "flipNum": 1}]})"},
};

// On failure w and h may already be overwritten, so the caller must not go on with them. "0x960"
// and "9000x960" are both refused.
bool ParseSize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

int RunStagePanels(int argc, char** argv) {
    const char* usage = "usage: tosspan-sim stage-panels OUTDIR [--size WxH]\n";
    std::string out;
    int width = 540, height = 960;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (!ParseSize(argv[++i], width, height)) {
                std::fprintf(stderr, "tosspan-sim stage-panels: --size wants WxH, e.g. 540x960\n");
                return 2;
            }
        } else if (out.empty() && argv[i][0] != '-') {
            out = argv[i];
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (out.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);

    std::string error;
    // Declared outside the block below so that it outlives the World, whose renderer draws with
    // it.
    auto context = engine::GlContext::CreateOffscreen(width, height, &error);
    if (!context) {
        std::fprintf(stderr, "tosspan-sim stage-panels: no offscreen GL context: %s\n", error.c_str());
        return 1;
    }
    // Holds both the World's save folder and the generated stage files, so that one removal at the
    // end clears them all.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tosspan-stage-panels";
    std::filesystem::create_directories(data, ec);
    int status = 0;
    {
        engine::WorldOptions options;
        // Keeps the run away from a player's real save.
        options.dataDir = (data / "save").string();
        engine::World world(options);
        // Input is given the same size as the context and the renderer.
        engine::Input::Current().SetScreen({float(width), float(height)}, 96);
        // The renderer goes first; if it fails, the interface drawing is not tried and the error
        // is the renderer's.
        if (!engine::GlRenderBackend::Install(world, width, height, &error) ||
            !engine::InstallUIRendering(world, &error)) {
            std::fprintf(stderr, "tosspan-sim stage-panels: %s\n", error.c_str());
            return 1;
        }
        std::vector<std::string> roots;
        for (const auto& root : engine::AssetRoots()) roots.push_back(root.string());
        // The folder lib.json is found in also serves as the scene's asset folder further down.
        const auto manifest = engine::FindAsset("lib.json");
        if (manifest.empty()) {
            std::fprintf(stderr, "tosspan-sim stage-panels: lib.json not found\n");
            return 1;
        }
        auto lib = Lib::LoadManifest(manifest.string(), roots);
        if (!lib) return 1;
        for (const ShotStage& s : kStages) {
            const std::filesystem::path file = data / (std::string(s.id) + ".json");
            // The unnamed stream closes at the end of this statement, so the file is complete
            // before the library is given its path.
            std::ofstream(file) << s.json;
            LibEntry entry;
            entry.list = LibList::Stage;
            entry.id = s.id;
            entry.file = file.filename().string();
            entry.path = file.string();
            lib->AddEntry(entry);
        }
        // Set once the sample stages are in, and before the scene and the panels are built.
        Lib::SetInstance(lib);
        // Two stars earned on the first stage.
        if (Stage* first = lib->stage().GetByID(kStages[0].id).get()) first->bestScore = 120;

        world.objects.BeginConstruction();
        SandboxScene::Handles scene = SandboxScene::Build(manifest.parent_path().string());
        SceneLook::Options look;
        // The look's own zoom is left out; the field of view is set once below, straight from the
        // picture's size.
        look.zoom = false;
        SceneLook::Apply(scene, look);
        engine::GameObject* canvasObject = engine::CreateUIObject("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->referenceResolution = width > height ? glm::vec2(960, 540) : glm::vec2(540, 960);
        // 0 fits the canvas by width, 0.5 lies halfway between width and height. A 1280x720
        // picture gets the 960x540 reference and 0, a 540x960 one the upright reference and 0.5.
        canvas->matchWidthOrHeight = width > height ? 0.0f : 0.5f;
        canvasObject->AddComponent<TogglableManager>();
        UI_Flip::Build(canvasObject);
        UI_Game* game = UI_Game::Build(canvasObject);
        UI_StageSelect* select = UI_StageSelect::Build(canvasObject);
        engine::GameObject* blocker = engine::CreateUIObject("Blocker_All", canvasObject);
        engine::RectOf(*blocker).StretchToParent();
        blocker->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
        blocker->AddComponent<UI_Blocker>();
        world.objects.EndConstruction();
        if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = Zoom::FieldOfViewFor(width, height);

        // Comes after the panels and the blocker are built, and before the first Enter.
        TogglableManager::instance()->Initialize();
        // A player past the first launch: the in-game display offers its exit button.
        ++Flags::First();
        scene.game->Enter();
        // Reads the stages before a page is entered, so the sample entries must be in the library
        // by now.
        select->LoadData();
        select->Enter(0);

        engine::Graphics& graphics = engine::Graphics::Of(world);
        // Runs the given number of frames at 60 a second, then saves the screen: 90 frames are 1.5
        // s. A failed save sets the status to 1 but does not stop the run, so the later pictures
        // are still tried.
        auto shot = [&](const char* name, int frames) {
            for (int f = 0; f < frames; ++f) world.Step(1.0 / 60);
            std::string why;
            const std::string path = (std::filesystem::path(out) / name).string();
            if (!graphics.SaveScreenshot(path, &why)) {
                std::fprintf(stderr, "tosspan-sim stage-panels: %s\n", why.c_str());
                status = 1;
            }
        };
        // The page's fade and the preview's drop onto the pan.
        shot("stage_select.png", 90);
        // Index 2 is the third sample stage, which asks for 9 stars when only two have been
        // earned.
        select->OpenPage(2);
        shot("stage_locked.png", 90);
        // Start has to be pressed on an open stage, so the first page comes back, with one frame
        // for the change before the press.
        select->OpenPage(0);
        world.Step(1.0 / 60);
        select->ButtonIsPressed("start");
        shot("in_game.png", 120);
        // Slow motion is switched on in the game itself, so the display, `game`, is told
        // separately to refresh its toggle. Only 5 frames follow, about 0.08 s.
        scene.game->SetSlowMode(true);
        scene.game->EnterSlow();
        game->RefreshToggle();
        shot("slow.png", 5);

        // Objects are destroyed while the World and the GL context still live. The local `lib`
        // keeps the library alive meanwhile and, declared after the World, is released before it.
        Lib::SetInstance(nullptr);
        world.objects.DestroyAll();
        world.registry.Clear();
    }
    // Waits until the block has ended and the World is gone, since its save folder lies inside.
    std::filesystem::remove_all(data, ec);
    return status;
}
