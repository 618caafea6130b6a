/*
 * Makes stages from code or from a JSON file, builds the food templates they spawn from, and loads
 * and saves the player's record. Both ways of making a stage set `prefs`, which `LoadData` and
 * `SaveData` rely on. `foods()` copies library foods under a holder shared by the stages of a
 * World and reuses them while they are all alive.
 */
#include "game/Scripts/Stage.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Food/Food.h"
#include "game/Food/FoodLibrary.h"
#include "game/Food/PlayReferee.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/Lib/LibEntry.h"

namespace {
// The inactive holder of every stage's food templates, one per World, kept across scene loads.
struct StageFoodHolder {
    engine::Ref<engine::GameObject> holder;
};
// The holder is switched off before it gets any children, so the templates under it are inactive
// in the scene. It is made again if the stored reference has become empty.
engine::GameObject* Holder() {
    auto& slot = engine::World::Current().registry.Get<StageFoodHolder>();
    if (!slot.holder) {
        engine::GameObject* go = engine::GameObject::Create("StageFoods");
        engine::DontDestroyOnLoad(go);
        go->SetActive(false);
        slot.holder = go;
    }
    return slot.holder.get();
}

}  // namespace

std::shared_ptr<Stage> Stage::Make(std::string name, lstring title, std::vector<Entry> entries, int requiredStars,
                                   bool forceUnlock) {
    auto stage = std::make_shared<Stage>();
    // Must come before the next line, which moves `name` away.
    stage->prefs = Prefs::local().Child("Stage").Child(name);
    stage->name = std::move(name);
    stage->title = std::move(title);
    stage->entries = std::move(entries);
    stage->requiredStars = requiredStars;
    stage->forceUnlock = forceUnlock;
    return stage;
}

std::shared_ptr<Stage> Stage::LoadLibAsset(const LibEntry& entry) {
    std::ifstream in(entry.path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Stage " + entry.id + ": cannot read " + entry.path);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto stage = FromJson(entry.id, text.str(), error);
    if (!stage) {
        engine::Log::Error("Stage " + entry.id + " (" + entry.path + "): " + error);
        return nullptr;
    }
    // `FromJson` leaves `prefs` unset, so the record's place is given here.
    stage->prefs = Prefs::local().Child("Stage").Child(stage->name);
    return stage;
}

std::vector<Food*> Stage::foods() {
    // Reuse needs one live template per entry. An entry whose kind was not found holds an empty
    // reference, so the next call rebuilds the whole set and looks that kind up again; food
    // pointers returned earlier are then no longer valid.
    bool complete = templates.size() == entries.size();
    for (const auto& t : templates) complete = complete && t.get();
    if (!complete) {
        // Surviving copies are destroyed before the list is cleared, or they would stay behind
        // under the holder.
        for (auto& t : templates)
            if (Food* f = t.get()) engine::Destroy(&f->gameObject());
        templates.clear();
        FoodLibrary* library = FoodLibrary::s();
        for (const Entry& e : entries) {
            Food* source = library ? library->GetFood(e.kind) : nullptr;
            if (!source) {
                if (!library) engine::Log::Error("Stage " + name + ": no food library in the scene");
                // The empty reference keeps `templates` in step with `entries`, one slot each.
                templates.emplace_back();
                continue;
            }
            engine::GameObject* copy = engine::Instantiate(source->gameObject(), &Holder()->transform());
            copy->name = source->gameObject().name;
            Food* food = copy->GetComponent<Food>();
            if (e.flipNum > 0) food->flipNum = e.flipNum;
            // A list that is present but empty still replaces the kind's own seasonings; only an
            // absent one keeps them.
            if (e.seasoningIDs) food->seasoningIDs = *e.seasoningIDs;
            templates.emplace_back(food);
        }
    }
    // Empty slots are dropped, so with three entries and the second unknown the result has two
    // foods, and index 1 is the third entry.
    std::vector<Food*> list;
    for (const auto& t : templates)
        if (Food* f = t.get()) list.push_back(f);
    return list;
}

void Stage::LoadData() {
    int32_t v = 0;
    prefs.LoadData("bestScore", v, 0);
    bestScore = v;
    prefs.LoadData("playCount", v, 0);
    // Every attempt adds one: a stored count at the very top of the range would overflow.
    playCount = std::min(v, INT32_MAX - 1);
}

void Stage::SaveData() const {
    prefs.SaveData("bestScore", int32_t(bestScore));
    prefs.SaveData("playCount", int32_t(playCount));
}

// Without a play controller only `forceUnlock` opens a stage. The limit is inclusive: a stage
// needing 12 stars opens at 12, not at 11.
bool Stage::IsUnlocked() const {
    if (forceUnlock) return true;
    PlayReferee* game = PlayReferee::instance();
    return game && game->totalStars >= requiredStars;
}
