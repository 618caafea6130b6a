#pragma once
// The cooking scene with the stage select, the in-game display and the flip counters on a
// canvas, and a stage library made for the test:
//     PanelScene s({{"A", 3}, {"B", 0}, {"C", 3}});   // name, required stars (, forceUnlock)
//     s.select->Enter(0);
//     s.Tap("UI_StageSelect/right");
// Each stage cooks one egg unless it says otherwise; the game's own stages are left out. "Page"
// events are recorded in `pages`.
#include <string>
#include <vector>

#include "game/Scripts/Scene/MainWorld.h"
#include "support/TestWorld.h"

class Stage;
class UI_Flip;
class UI_Game;
class UI_LinkList;
class UI_StageSelect;
namespace engine {
class GameObject;
}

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
    explicit PanelScene(const std::vector<StageSpec>& stages);
    ~PanelScene();

    // The object at "panel/id" (a child at any depth below the panel root), or nullptr.
    engine::GameObject* Control(const std::string& path);
    // Presses and releases the pointer at the control's centre, through the real input path, then
    // runs `after` frames (a UI_Button acts 0.2 s after the tap).
    void Tap(const std::string& path, int after = 20);
    // Long enough for a panel's fade and the blocker's release after it.
    void Settle();
    Stage* StageNamed(const std::string& name);

    testing_support::TestWorld world;
    MainWorld::Handles scene;
    engine::GameObject* canvas = nullptr;
    UI_Flip* flip = nullptr;
    UI_Game* game = nullptr;
    UI_StageSelect* select = nullptr;
    UI_LinkList* links = nullptr;
    std::vector<PageEvent> pages;
};
