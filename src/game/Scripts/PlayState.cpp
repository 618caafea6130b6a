/*
 * Collects the state of the current World into one JSON object. It finds the scene's objects and
 * the game's shared tables, reads them without changing them, and puts a neutral value wherever
 * one is absent, so the same top-level keys come out in any scene. The JSON type keeps insertion
 * order, which makes the order of the assignments the order of the printed keys.
 */
#include "game/Scripts/PlayState.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/Flags/Flags.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Options.h"
#include "game/GeneralAsset/SceneLookup.h"
#include "game/GeneralAsset/Togglable.h"
#include "game/GeneralAsset/TogglableManager.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/SlowMode.h"
#include "game/Scripts/Stage.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"

namespace {
using Json = nlohmann::ordered_json;

// English is also the answer for any language without a case here, so a new one needs its own
// line.
const char* LanguageName(LanguageType language) {
    switch (language) {
    case LanguageType::Jp: return "jp";
    case LanguageType::Id: return "id";
    default: return "en";
    }
}
}  // namespace

Json PlayState::Final() {
    engine::World& world = engine::World::Current();
    Json final;
    final["frame"] = world.time.frameCount;

    Json panels = Json::array();
    // A dictionary entry can outlive its panel, so the reference is resolved and tested before its
    // visibility is asked.
    if (TogglableManager* manager = FindInScene<TogglableManager>(); manager && manager->dictionary)
        for (const auto& [name, ref] : *manager->dictionary)
            if (Togglable* t = ref.get(); t && t->IsVisible()) panels.push_back(name);
    final["panels"] = panels;

    Game* game = FindInScene<Game>();
    // Stays null when the scene has no stage select, unlike the flags and options below, which
    // start as empty objects.
    Json select;
    if (UI_StageSelect* s = FindInScene<UI_StageSelect>()) {
        select["index"] = s->currentStageIndex;
        select["stage"] = s->currentStage ? s->currentStage->name : "";
        select["title"] = s->currentStage ? s->currentStage->title.value() : "";
        select["locked"] = s->currentStage ? !s->currentStage->IsUnlocked() : false;
        const size_t stageCount = s->stagesInOrder.size();
        // Three stars count per stage: 7 stars with 12 stages gives "7/36". Without a Game the
        // first number is 0.
        select["totalStars"] = std::to_string(game ? game->totalStars : 0) + "/" + std::to_string(stageCount * 3);
    }
    final["stageSelect"] = select;

    Json stages = Json::array();
    if (Lib* lib = Lib::instance())
        for (const auto& stage : lib->stage().GetList()) {
            // Empty entries are skipped, so a position in this array need not be the index in the
            // library's list.
            if (!stage) continue;
            Json s;
            s["name"] = stage->name;
            s["title"] = stage->title.value();
            s["requiredStars"] = stage->requiredStars;
            s["forceUnlock"] = stage->forceUnlock;
            s["bestScore"] = stage->bestScore;
            s["playCount"] = stage->playCount;
            s["unlocked"] = stage->IsUnlocked();
            stages.push_back(s);
        }
    final["stages"] = stages;

    Json flags = Json::object();
    // The dictionary is tested before Iterate is called; without it the flags come out as {}.
    if (Flags::GetDictionary())
        for (Flag* flag : Flags::Iterate()) flags[flag->id] = flag->count();
    final["flags"] = flags;
    Json options = Json::object();
    for (const Options::OptionInstance& o : Options::optionInstances()) options[o.id] = o.selectedID;
    final["options"] = options;
    GameLanguage* language = FindInScene<GameLanguage>();
    final["language"] = LanguageName(language ? language->currentLanguage() : LanguageType::En);
    final["timeScale"] = world.time.timeScale;
    final["slowAllowed"] = SlowMode::IsAllowed();
    final["isInGame"] = game && game->isInGame;
    // && binds tighter than ?:, so both the game and its stage are tested before the name is read.
    final["currentStage"] = game && game->currentStage ? game->currentStage->name : "";
    return final;
}
