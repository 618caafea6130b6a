#include "game/Tools/Scenario/Scenario.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"
#include "game/FlyingPan/Oil.h"
#include "game/FlyingPan/Sensitivity.h"
#include "game/Food/Deformable.h"
#include "game/Food/Food.h"
#include "game/Food/FoodLibrary.h"
#include "game/Game/Game.h"
#include "game/Scripts/Dish.h"
#include "game/Scripts/FoodController.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/Scripts/Stage.h"

namespace {
using Json = nlohmann::ordered_json;

// Numbers as printed: rounded to 1e-6 so the text does not show float noise, never "-0".
double Num(float v) {
    double r = std::round(double(v) * 1e6) / 1e6;
    return r == 0 ? 0.0 : r;
}
Json Vec(const glm::vec3& v) { return Json::array({Num(v.x), Num(v.y), Num(v.z)}); }

// One output line, passed on at once: a long run's lines are never held in memory, and a reader
// at the other end of a pipe sees each event as it happens.
// Text that is not UTF-8 is written with replacement characters, as the window draws it.
void WriteLine(std::ostream& out, const Json& line) {
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

const char* StateName(Food::State s) {
    switch (s) {
        case Food::State::InAir: return "InAir";
        case Food::State::OnPan: return "OnPan";
        case Food::State::OnDish: return "OnDish";
        case Food::State::OnGround: return "OnGround";
    }
    return "InAir";
}

std::filesystem::path MakeDataFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("tosspan-scenario-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// Plays the scenario from inside the frame: its routine runs right after the drag reader's, so
// a scripted pan move replaces the reader's delta before the pan and the backdrop read it.
class ScenarioDriver : public engine::Component {
public:
    const Scenario* scenario = nullptr;
    MainWorld::Handles scene;
    std::vector<engine::Ref<Food>> foods;  // placed first, then spawned, in order
    std::ostream* out = nullptr;
    int frame = 0;

    void Start() override { StartRoutine("CR_Drive", Drive()); }

    // Runs after every routine of the frame: the state the frame leaves behind.
    void LateUpdate() override {
        if (!scenario->trace) return;
        for (size_t i = 0; i < foods.size(); ++i) {
            Food* f = foods[i].get();
            if (!f) continue;
            Json line;
            line["frame"] = frame;
            line["trace"] = int(i);
            line["state"] = StateName(f->state);
            line["faceUp"] = f->faceUp;
            line["position"] = Vec(f->transform().position());
            line["velocity"] = Vec(f->velocity);
            line["relativePanVelocity"] = Vec(f->relativePanVelocity);
            line["pan"] = Vec(scene.pan->transform().position());
            WriteLine(*out, line);
        }
    }

    int IndexOf(const Food& food) const {
        for (size_t i = 0; i < foods.size(); ++i)
            if (foods[i].get() == &food) return int(i);
        return -1;
    }

    void Event(std::string_view event, Food& food) {
        Json line;
        line["frame"] = frame;
        line["event"] = std::string(event);
        line["food"] = IndexOf(food);
        if (event == "Flip") {
            const FoodStatus* s = scene.game->StatusOf(&food);
            line["count"] = s ? s->count_flip : 0;
        } else {
            line["faceUp"] = food.faceUp;
            line["position"] = Vec(food.transform().position());
            line["velocity"] = Vec(food.velocity);
        }
        WriteLine(*out, line);
    }

private:
    void ApplyFrame(int f) {
        for (const Scenario::PanMove& m : scenario->pan)
            if (m.frame == f) Move::SetDelta(glm::vec3(m.move.x, 0, m.move.z));
        bool forbid = false;
        for (const auto& [from, to] : scenario->forbidMove) forbid = forbid || (f >= from && f <= to);
        if (forbid) {
            scene.pan->ForbitMove("Scenario", 15);
        } else {
            scene.pan->CancelMove("Scenario");
        }
        if (scenario->bringDish && *scenario->bringDish == f) scene.dish->Bring();
    }

    // The spawner has laid its foods out and started them.
    bool SpawnIsOver() const {
        return scene.spawner->currentFoods && !scene.spawner->IsRunning("CR_Instantiate");
    }
    // The attempt's start is over (StartGame: fire, oil, sound, the stage's foods spawned and
    // recorded, the pan handed over).
    bool StartIsOver() const { return !scene.game->IsRunning("CR_StartGame"); }

    // The spawned foods join the list after the placed ones; without fire they are recorded
    // (raw when asked) as they come.
    void ListSpawned() {
        if (scene.spawner->currentFoods)
            for (auto& ref : *scene.spawner->currentFoods)
                if (Food* food = ref.get()) {
                    foods.push_back(food);
                    if (scenario->fire) continue;
                    if (scenario->raw) food->TurnRaw();
                    scene.game->AddFood(food);
                }
    }

    engine::Routine Drive() {
        const Scenario& s = *scenario;
        ApplyFrame(0);
        scene.pan->Enter();
        if (s.fire) {
            // The attempt: a stage made of the spawned kinds.
            std::vector<Stage::Entry> entries;
            for (const std::string& kind : s.spawn) entries.push_back(Stage::Entry{kind, 0, std::nullopt});
            stage = Stage::Make("scenario", lstring("Scenario"), std::move(entries));
            scene.game->StartGame(stage.get());
        } else if (!s.spawn.empty()) {
            std::vector<Food*> templates;
            for (const std::string& kind : s.spawn) templates.push_back(scene.library->GetFood(kind));
            scene.spawner->InstantiateFood(templates);
        }
        if (s.oil) scene.oil->oilLevel = std::clamp(*s.oil, 0.0f, 1.0f);
        for (const Scenario::FoodPlacement& p : s.foods) {
            Food* food = FoodController::Place(scene.library->GetFood(p.kind), p.position, p.faceUp);
            foods.push_back(food);
            food->BeginSimulation();
            food->velocity = p.velocity;
            if (s.raw) food->TurnRaw();
            if (s.fire) food->MakeSizzle();
            else scene.game->AddFood(food);
        }
        bool spawnPending = s.fire || !s.spawn.empty(), recordsPending = s.fire;
        for (;;) {
            if (spawnPending && SpawnIsOver()) {
                spawnPending = false;
                ListSpawned();
            }
            // StartGame records only the stage's own foods: the placed ones join once it is done.
            if (recordsPending && StartIsOver()) {
                recordsPending = false;
                for (size_t i = 0; i < s.foods.size(); ++i)
                    if (Food* food = foods[i].get()) scene.game->AddFood(food);
            }
            co_await engine::NextFrame();
            ++frame;
            ApplyFrame(frame);
        }
    }

    std::shared_ptr<Stage> stage;  // the attempt's, made in code
};

void WriteFinal(std::ostream& out, const ScenarioDriver& driver, int frames) {
    const MainWorld::Handles& h = driver.scene;
    Json final;
    final["frame"] = frames;
    final["pan"] = Vec(h.pan->transform().position());
    Json dish;
    dish["position"] = Vec(h.dish->transform().position());
    dish["active"] = h.dish->gameObject().activeSelf();
    dish["brought"] = h.dish->brought;
    final["dish"] = dish;
    final["oil"] = Num(h.oil->oilLevel);
    Json list = Json::array();
    for (const auto& ref : driver.foods) {
        Food* f = ref.get();
        if (!f || f->IsDestroyed()) {
            list.push_back(nullptr);
            continue;
        }
        Json food;
        food["kind"] = f->id;
        food["state"] = StateName(f->state);
        food["position"] = Vec(f->transform().position());
        food["velocity"] = Vec(f->velocity);
        food["angularVelocity"] = Vec(f->angularVelocity);
        food["faceUp"] = f->faceUp;
        food["isStuckToPan"] = f->isStuckToPan();
        int raw = 0, ckd = 0, brn = 0, points = 0;
        if (Deformable* d = f->deformable()) {
            d->GetRawCkdBrn(raw, ckd, brn);
            points = int(d->cols.size());
        }
        food["points"] = points;
        food["raw"] = raw;
        food["cooked"] = ckd;
        food["burned"] = brn;
        list.push_back(food);
    }
    final["foods"] = list;
    Json line;
    line["final"] = final;
    WriteLine(out, line);
}
}  // namespace

bool Scenario::Run(std::ostream& out, const std::string& assetFolder, std::string* error) const {
    const std::filesystem::path folder = MakeDataFolder();
    bool ok = true;
    {
        engine::WorldOptions options;
        options.seed = seed;
        options.dataDir = folder.string();
        engine::World world(options);
        world.time.maximumDeltaTime = std::max(world.time.maximumDeltaTime, float(dt));

        if (onStart) onStart(world);
        world.objects.BeginConstruction();
        MainWorld::Options sceneOptions;
        sceneOptions.assetFolder = assetFolder;
        // The drag is read through the main camera's view: the zoom would change it with the
        // screen's shape.
        sceneOptions.zoom = false;
        ScenarioDriver* driver = nullptr;
        sceneOptions.afterServices = [&driver] {
            driver = engine::GameObject::Create("Scenario")->AddComponent<ScenarioDriver>();
        };
        MainWorld::Handles handles = MainWorld::Build(sceneOptions);
        world.objects.EndConstruction();

        for (const FoodPlacement& p : foods)
            if (!handles.library->GetFood(p.kind)) {
                if (error) *error = "unknown food kind: " + p.kind;
                ok = false;
            }
        for (const std::string& kind : spawn)
            if (!handles.library->GetFood(kind)) {
                if (error) *error = "unknown food kind: " + kind;
                ok = false;
            }
        if (ok) {
            Move::SetSpeedScale(speedScale);
            if (Sensitivity* sensitivity = Sensitivity::s()) sensitivity->jump = jump;
            driver->scenario = this;
            driver->scene = handles;
            driver->out = &out;
            handles.game->observer = [driver](std::string_view event, Food& food) { driver->Event(event, food); };

            auto& input = engine::Input::Current();
            const glm::vec2 screen = input.screenSize();
            for (int f = 0; f < frames; ++f) {
                for (const Pointer& p : pointer)
                    if (p.frame == f) {
                        input.SetMousePosition(glm::vec2(p.x * screen.x, p.y * screen.y));
                        input.SetMouseButton(0, p.held);
                    }
                world.Step(dt);
                if (onFrame && !onFrame(f + 1)) {
                    if (error) *error = "stopped after frame " + std::to_string(f + 1);
                    ok = false;
                    break;
                }
            }
            if (ok) WriteFinal(out, *driver, frames);
            handles.game->observer = nullptr;
            if (ok && onFinished) onFinished(world);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return ok;
}
