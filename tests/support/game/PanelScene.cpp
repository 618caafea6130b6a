/*
 * Builds the cooking scene and a canvas of panels around a stage library written for the test.
 * Each spec becomes a JSON file that the library loads like a real stage, and the library is
 * installed before any panel is built. The play controller is then connected to the panels, one
 * frame runs, and the panel registry and the controller start. From there tests tap controls by
 * path and read the recorded page events.
 */
#include "support/game/PanelScene.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralScripts/MainCanvas.h"
#include "game/Scripts/Scene/PlayDisplay.h"
#include "game/Services/SceneServices.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Stage.h"
#include "game/UI/UI_Flip/UI_Flip.h"
#include "game/UI/UI_Game/UI_Game.h"
#include "game/UI/UI_LinkList/UI_LinkList.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"
#include "support/game/SceneBuilder.h"

PanelScene::PanelScene(const std::vector<StageSpec>& stages) {
    // The game's library without its stages: the test's own take their place.
    auto lib = test_scene::GameLibraryWithoutStages();
    for (const StageSpec& s : stages) {
        const std::filesystem::path file = world.dataDir() / (s.name + ".json");
        // The name and the foods text are pasted in unescaped, so the name must suit both a JSON
        // string and a file name, and the foods must be valid JSON. The stream is a temporary,
        // closed at the end of the statement, so the file is complete before the library reads it.
        std::ofstream(file) << R"({"title": {"en": "Title )" << s.name << R"(", "jp": "題 )" << s.name
                            << R"("}, "requiredStars": )" << s.requiredStars
                            << R"(, "forceUnlock": )" << (s.forceUnlock ? "true" : "false")
                            << R"(, "foods": )" << s.foods << "}";
        LibEntry entry;
        entry.list = LibList::Stage;
        entry.id = s.name;
        entry.path = file.string();
        lib->AddEntry(entry);
    }
    Lib::SetInstance(lib);
    for (size_t i = 0; i < stages.size(); ++i) {
        Stage* stage = lib->stage().GetByID(stages[i].name).get();
        // The best score is a player's result and not part of the JSON written above, so it is set
        // on the loaded stage.
        stage->bestScore = stages[i].bestScore;
    }

    test_scene::SetScreen({540, 960});
    world->objects.BeginConstruction();
    scene = test_scene::BuildCookingScene();
    canvas = test_scene::MakeCanvas();
    canvas->GetComponent<engine::Canvas>()->referenceResolution = {540, 960};
    SceneServices::Current().mainCanvas = canvas->AddComponent<MainCanvas>();
    flip = UI_Flip::Build(canvas);
    game = UI_Game::Build(canvas, scene.game);
    select = UI_StageSelect::Build(canvas);
    links = UI_LinkList::Build(canvas);
    // The play controller shows its attempts with the panels built here (no result screen,
    // donation ask or banner).
    PlayPanels panels;
    panels.inGame = game;
    panels.flip = flip;
    panels.stageSelect = select;
    ConnectPlayDisplay(*scene.game, panels);
    // Made after the panels so that it lies in front of them.
    test_scene::MakeBlocker(canvas);
    world->objects.EndConstruction();
    world.Frames(1);
    TogglableManager::instance()->Initialize();
    scene.game->Enter();
    GameEvents::SetListener([this](const GameEvent& e) {
        if (e.name != "Page") return;
        // The values are read without a check: a "Page" event must carry all three, with the index
        // as a 64-bit integer.
        pages.push_back({int(std::get<int64_t>(*e.Find("index"))), std::get<std::string>(*e.Find("stage")),
                         std::get<bool>(*e.Find("locked"))});
    });
}

PanelScene::~PanelScene() {
    // The listener captures this fixture, so it has to go before `pages` does. The World is still
    // alive here; members are destroyed after this body.
    GameEvents::SetListener({});
    Lib::SetInstance(nullptr);
}

engine::GameObject* PanelScene::Control(const std::string& path) {
    // Splits at the first slash only, and the path needs one. In "UI_StageSelect/right" the second
    // part is a name at any depth; "a/b/c" would look for an object called "b/c".
    const size_t slash = path.find('/');
    engine::GameObject* panel = world->objects.Find(path.substr(0, slash));
    return panel ? test_scene::FindBelow(*panel, path.substr(slash + 1)) : nullptr;
}

void PanelScene::Tap(const std::string& path, int after) {
    engine::GameObject* control = Control(path);
    if (!control) throw std::runtime_error("no control " + path);
    // One frame more than `after`, for the release itself.
    test_scene::Tap(world, *control, 1 + after);
}

void PanelScene::Settle() { world.Seconds(0.5); }

Stage* PanelScene::StageNamed(const std::string& name) { return Lib::instance()->stage().GetByID(name).get(); }
