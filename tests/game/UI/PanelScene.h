#pragma once
// The cooking scene with the stage select, the in-game display and the flip counters on a
// canvas, and a stage library made for the test:
//     PanelScene s({{"A", 3}, {"B", 0}, {"C", 3}});   // name, required stars (, forceUnlock)
//     s.select->Enter(0);
//     s.Tap("UI_StageSelect/right");
// Each stage cooks one egg unless it says otherwise; the game's own stages are left out. "Page"
// events are recorded in `pages`.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/Scripts/Scene/PlayDisplay.h"
#include "game/Scripts/Stage.h"
#include "game/UI/UI_Flip/UI_Flip.h"
#include "game/UI/UI_Game/UI_Game.h"
#include "game/UI/UI_LinkList/UI_LinkList.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"
#include "game/GeneralScripts/MainCanvas.h"
#include "game/Services/SceneServices.h"
#include "support/TestWorld.h"

struct StageSpec {
    std::string name;
    int requiredStars = 0;
    bool forceUnlock = false;
    int bestScore = 0;
    // The "foods" array of the stage's JSON.
    std::string foods = R"([{"food": "Egg", "flipNum": 1}])";
};

struct PageEvent {
    int index;
    std::string stage;
    bool locked;
};

class PanelScene {
public:
    explicit PanelScene(const std::vector<StageSpec>& stages) {
        // The game's library without its stages: the test's own take their place.
        std::ifstream in(TOSSPAN_ASSET_DIR "/lib.json");
        nlohmann::json manifest = nlohmann::json::parse(in);
        manifest["stage"] = nlohmann::json::array();
        std::string error;
        auto lib = Lib::FromJson(manifest.dump(), {TOSSPAN_ASSET_DIR, TOSSPAN_BUILD_ASSET_DIR}, error);
        if (!lib) throw std::runtime_error("lib.json: " + error);
        for (const StageSpec& s : stages) {
            const std::filesystem::path file = world.dataDir() / (s.name + ".json");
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
            stage->bestScore = stages[i].bestScore;
        }

        engine::Input::Current().SetScreen({540, 960}, 96);
        world->objects.BeginConstruction();
        MainWorld::Options options;
        options.assetFolder = TOSSPAN_ASSET_DIR;
        options.zoom = false;
        scene = MainWorld::Build(options);
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>()->referenceResolution = {540, 960};
        SceneServices::Current().mainCanvas = canvas->AddComponent<MainCanvas>();
        SceneServices::Current().togglableManager = canvas->AddComponent<TogglableManager>();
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
        engine::GameObject* blocker = engine::CreateUIObject("Blocker_All", canvas);
        engine::RectOf(*blocker).StretchToParent();
        blocker->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
        SceneServices::Current().blocker = blocker->AddComponent<UI_Blocker>();
        world->objects.EndConstruction();
        world.Frames(1);
        TogglableManager::instance()->Initialize();
        scene.game->Enter();
        GameEvents::SetListener([this](const GameEvent& e) {
            if (e.name != "Page") return;
            pages.push_back({int(std::get<int64_t>(*e.Find("index"))), std::get<std::string>(*e.Find("stage")),
                             std::get<bool>(*e.Find("locked"))});
        });
    }
    ~PanelScene() {
        GameEvents::SetListener({});
        Lib::SetInstance(nullptr);
    }

    // The object at "panel/id" (a child at any depth below the panel root), or nullptr.
    engine::GameObject* Control(const std::string& path) {
        const size_t slash = path.find('/');
        engine::GameObject* panel = world->objects.Find(path.substr(0, slash));
        return panel ? FindBelow(*panel, path.substr(slash + 1)) : nullptr;
    }
    // Presses and releases the pointer at the control's centre, through the real input path, then
    // runs `after` frames (a UI_Button acts 0.2 s after the tap).
    void Tap(const std::string& path, int after = 20) {
        engine::GameObject* control = Control(path);
        if (!control) throw std::runtime_error("no control " + path);
        auto& input = engine::Input::Current();
        input.SetMousePosition(engine::RectOf(*control).WorldRect().center());
        input.SetMouseButton(0, true);
        world.Frames(1);
        input.SetMouseButton(0, false);
        world.Frames(1 + after);
    }
    // Long enough for a panel's fade and the blocker's release after it.
    void Settle() { world.Seconds(0.5); }
    Stage* StageNamed(const std::string& name) { return Lib::instance()->stage().GetByID(name).get(); }

    testing_support::TestWorld world;
    MainWorld::Handles scene;
    engine::GameObject* canvas = nullptr;
    UI_Flip* flip = nullptr;
    UI_Game* game = nullptr;
    UI_StageSelect* select = nullptr;
    UI_LinkList* links = nullptr;
    std::vector<PageEvent> pages;

private:
    static engine::GameObject* FindBelow(engine::GameObject& from, const std::string& name) {
        for (engine::Transform* child : from.transform().children()) {
            if (child->gameObject().name == name) return &child->gameObject();
            if (engine::GameObject* deeper = FindBelow(child->gameObject(), name)) return deeper;
        }
        return nullptr;
    }
};
