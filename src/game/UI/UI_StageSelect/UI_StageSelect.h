#pragma once
// The stage select, the game's home screen: one stage at a time (title, best stars, its foods
// on the pan as a preview), the player's stars against the maximum, paging with the arrows or
// the slider, play. A stage that needs more stars than the player has is shown locked: "? ? ?"
// for the title, the lock with the stars it requires, the play button disabled and the foods
// cloaked. The page shown last is remembered (local/UI_StageSelect/currentStageIndex).
//
// The stages come from the stage library, ordered by the stars they require (stages that
// require the same keep the library's order). Each page opened tells the event
// "Page" {index, stage, locked}.
//
// Controls (below the panel root "UI_StageSelect"): "start", "left", "right", "option", "link"
// send their id to ButtonIsPressed; "slider" pages by value.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"
#include "game/SL/ILanguage.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class sButton;
class Stage;
class UI_Stars;

class UI_StageSelect : public UI_Togglable, public ILanguage {
public:
    static UI_StageSelect* instance();
    // Makes the panel under the main canvas: the root "UI_StageSelect" with its Togglable, laid
    // out for portrait and landscape.
    static UI_StageSelect* Build(engine::GameObject* canvas);

    // Opens the options screen over the stage select ("option"). Set by the scene's builder;
    // nothing happens while it is empty.
    static inline std::function<void()> openOption;

    engine::Ref<sButton> btn_Left, btn_Right, btn_Play;
    engine::Ref<engine::Text> text_title;
    // The stage's best result as stars (the result screen's star row).
    engine::Ref<UI_Stars> stars;
    engine::Ref<engine::Text> text_totalStars;
    // Shown only for a locked stage.
    engine::Ref<engine::GameObject> lockUI;
    engine::Ref<engine::Text> text_lock;
    // One step per stage, 0 to the stage count - 1.
    engine::Ref<engine::Slider> slider;

    // Position of the shown stage in stagesInOrder; persisted.
    int currentStageIndex = 0;
    // Every stage of the library, sorted; built once. The library owns them.
    std::vector<Stage*> stagesInOrder;
    Stage* currentStage = nullptr;
    Prefs prefs = Prefs::local().Child("UI_StageSelect");

    // Builds stagesInOrder (once) and loads the stored index, clamped to the stages.
    void LoadData();
    // Enter(currentStageIndex).
    void Enter();
    // Shows the panel at `index`: the stars recounted, "earned/maximum", the slider's range.
    void Enter(int index);
    void Exit();
    // Shows the stage at `index` (clamped to the stages) and stores the index.
    void OpenPage(int index);
    // Pages by `n`, clamped at both ends.
    void ShiftIndex(int n);
    // Opens the page nearest to `value` (halves go to the even page) unless it is shown.
    void SliderValueChanged(float value);
    // "left", "right", "start", "option", "link"; other ids do nothing.
    void ButtonIsPressed(const std::string& id);

    // The shown title follows the language.
    void OnLanguageChange(LanguageType language) override;

private:
    // The pieces of the panel's tree, in the order Build makes them under `area`; each is laid
    // out for both shapes through the templates under `layouts`.
    void BuildCard(engine::GameObject* area, engine::GameObject* layouts);
    void BuildCornerButtons(engine::GameObject* area, engine::GameObject* layouts);
    void BuildTotalStars(engine::GameObject* area, engine::GameObject* layouts);
    void BuildTitle(engine::GameObject* area, engine::GameObject* layouts);
    void BuildBestStars(engine::GameObject* area, engine::GameObject* layouts);
    void BuildLock(engine::GameObject* area, engine::GameObject* layouts);
    void BuildPaging(engine::GameObject* area, engine::GameObject* layouts);
    void BuildSlider(engine::GameObject* area, engine::GameObject* layouts);
    // Makes `button` send `id` to ButtonIsPressed while the panel lives.
    sButton* Wire(sButton* button, const char* id);

    int ClampIndex(int index) const;
    // The play button's state and look (its own picture and the padlock when disabled).
    void ShowPlayable(bool playable);
    void ShowStars(int bestScore);

    bool ordered = false;  // stagesInOrder was built
    engine::Ref<engine::Image> playBackground;
    engine::Ref<engine::Image> playIcon;
};
