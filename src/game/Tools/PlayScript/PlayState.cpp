/*
 * Gathers the state of the current World into one JSON object: panels, stage selection, stages,
 * flags, options, language, time and where the pan and dish appear on screen. Final looks up each
 * service in turn and copies its values, while ViewOf projects mesh points through the main camera
 * for the two rectangles. Services may be absent, so each lookup is tested and its part becomes
 * null, empty or a default, and the top-level keys stay the same. The ordered JSON type keeps keys
 * in the order they are assigned, so moving an assignment changes the printed line.
 */
#include "game/Tools/PlayScript/PlayState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Scripts/Dish.h"
#include "game/Flags/Flags.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Settings/Options.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/SlowMode.h"
#include "game/Scripts/Stage.h"
#include "game/Services/Instance.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"

namespace {
using Json = nlohmann::ordered_json;

// Any language without a case of its own is reported as "en".
const char* LanguageName(LanguageType language) {
    switch (language) {
    case LanguageType::Jp: return "jp";
    case LanguageType::Id: return "id";
    default: return "en";
    }
}
// The screen rectangle (viewport units, origin bottom left) of what `root` draws, as `camera`
// sees it: [x0, y0, x1, y1] over every point of its shown meshes; null when it draws nothing
// (hidden, or inactive like a dish not yet brought).
Json ViewOf(const engine::Camera* camera, const engine::GameObject* root) {
    if (!camera || !root || !root->activeInHierarchy()) return nullptr;
    // The corners start inside out, so the first point taken replaces both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    bool any = false;
    for (const engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(false)) {
        // A disabled renderer draws nothing, so its mesh must not widen the rectangle.
        if (!r->isActiveAndEnabled()) continue;
        const auto* filter = r->gameObject().GetComponent<engine::MeshFilter>();
        const engine::Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
        if (!mesh) continue;
        const engine::Transform& t = r->gameObject().transform();
        for (const glm::vec3& v : mesh->vertices()) {
            const glm::vec3 p = camera->WorldToViewportPoint(t.TransformPoint(v));
            // A point at or behind the camera has no usable place on the screen, so it is left
            // out; a mesh partly behind is measured by its remaining points.
            if (p.z <= 0) continue;
            lo = glm::min(lo, glm::vec2(p));
            hi = glm::max(hi, glm::vec2(p));
            any = true;
        }
    }
    // Without this, a root with no usable point would report the inside-out starting corners.
    if (!any) return nullptr;
    // Rounds to four decimals, 0.123456 becoming 0.1235. The work is done in double because a
    // rounded float would print with a tail of stray digits. Values are not clamped, so something
    // partly off screen can go below 0 or above 1.
    auto round = [](float v) { return std::round(double(v) * 1e4) / 1e4; };
    return Json::array({round(lo.x), round(lo.y), round(hi.x), round(hi.y)});
}
}  // namespace

Json PlayState::Final() {
    engine::World& world = engine::World::Current();
    Json final;
    final["frame"] = world.time.frameCount;

    Json panels = Json::array();
    // A panel is listed only while its reference still resolves and it is visible.
    if (TogglableManager* manager = OptionalInstance(&SceneServices::togglableManager); manager && manager->dictionary)
        for (const auto& [name, ref] : *manager->dictionary)
            if (Togglable* t = ref.get(); t && t->IsVisible()) panels.push_back(name);
    final["panels"] = panels;

    Game* game = OptionalInstance(&SceneServices::game);
    // Stays null when the scene has no stage selection. With one but no current stage, the name
    // and title are empty and "locked" is false.
    Json select;
    if (UI_StageSelect* s = OptionalInstance(&SceneServices::stageSelect)) {
        select["index"] = s->currentStageIndex;
        select["stage"] = s->currentStage ? s->currentStage->name : "";
        select["title"] = s->currentStage ? s->currentStage->title.value() : "";
        select["locked"] = s->currentStage ? !s->currentStage->IsUnlocked() : false;
        const size_t stageCount = s->stagesInOrder.size();
        // Counts three stars per stage: 20 stars over 12 stages gives "20/36". Without a Game the
        // first number is 0.
        select["totalStars"] = std::to_string(game ? game->totalStars : 0) + "/" + std::to_string(stageCount * 3);
    }
    final["stageSelect"] = select;

    Json stages = Json::array();
    if (Lib* lib = Lib::instance())
        for (const auto& stage : lib->stage().GetList()) {
            // Empty entries are skipped, so a position in this array can differ from the one in
            // the library's list.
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

    // Starts as an object so that a run without flags prints {} and not null.
    Json flags = Json::object();
    if (Flags::GetDictionary())
        for (Flag* flag : Flags::Iterate()) flags[flag->id] = flag->count();
    final["flags"] = flags;
    Json options = Json::object();
    // Keyed by id: if two options shared one, the later would replace the earlier.
    for (const Options::OptionInstance& o : Options::optionInstances()) options[o.id] = o.selectedID;
    final["options"] = options;
    GameLanguage* language = OptionalInstance(&SceneServices::gameLanguage);
    final["language"] = LanguageName(language ? language->currentLanguage() : LanguageType::En);
    final["timeScale"] = world.time.timeScale;
    final["slowAllowed"] = SlowMode::IsAllowed();
    // The test of `game` comes first here and below, so outside a scene with a Game these give
    // false and an empty name.
    final["isInGame"] = game && game->isInGame;
    final["currentStage"] = game && game->currentStage ? game->currentStage->name : "";
    Json view;
    const engine::Camera* camera = engine::Camera::main();
    const FryingPan* pan = OptionalInstance(&SceneServices::fryingPan);
    const Dish* dish = OptionalInstance(&SceneServices::dish);
    // ViewOf accepts null for the camera or the object and returns null, so both keys are present
    // even when nothing can be measured.
    view["pan"] = ViewOf(camera, pan ? &pan->gameObject() : nullptr);
    view["dish"] = ViewOf(camera, dish ? &dish->gameObject() : nullptr);
    final["view"] = view;
    return final;
}
