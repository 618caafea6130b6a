// Frame cost of the cooking simulation with five soft foods of about 300 points each, fire on:
// lying on the pan (one sphere cast per point per frame) and flying (no casts). The same frame
// with the pan as a Bullet triangle mesh, and the single casts side by side.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RevolutionCollider.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Oil.h"
#include "game/Food/Food.h"
#include "game/Food/FoodKind.h"
#include "game/Food/FoodLibrary.h"
#include "game/Food/SoftDeform.h"
#include "game/Game/Game.h"
#include "game/Scripts/FoodController.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/Scripts/Stage.h"
#include "game/Stove/Stove.h"

namespace {

// 2 * (1 + 6 * 25) = 302 points.
constexpr const char* kBenchFood = R"({
  "id": "BenchFood", "deform": "soft",
  "mesh": {"shape": "slab", "sizeX": 0.8, "sizeZ": 0.7, "thickness": 0.06, "taper": 0.5, "wobble": 0.05,
           "rings": 6, "segments": 25, "seed": 3}
})";

class Kitchen {
public:
    explicit Kitchen(bool bulletPan) {
        folder = std::filesystem::temp_directory_path() / ("tosspan-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::WorldOptions options;
        options.dataDir = folder.string();
        world = std::make_unique<engine::World>(options);
        world->objects.BeginConstruction();
        MainWorld::Options sceneOptions;
        sceneOptions.assetFolder = TOSSPAN_ASSET_DIR;
        scene = MainWorld::Build(sceneOptions);
        engine::GameObject* t = FoodKind::Parse(kBenchFood)->BuildTemplate(&scene.library->foodParent->transform());
        t->GetComponent<Food>()->SetupDeformable();
        t->GetComponent<SoftDeform>()->Map();
        world->objects.EndConstruction();
        scene.library->Setup();
        if (bulletPan) {
            auto* revolution = scene.pan->gameObject().GetComponent<engine::RevolutionCollider>();
            auto mesh = revolution->profile().Triangulate(64, 4.5f);
            revolution->SetEnabled(false);
            scene.pan->gameObject().AddComponent<engine::MeshCollider>()->SetMesh(mesh);
            triangles = mesh.triangleCount();
        }
        world->Step(1.0 / 60);
        scene.pan->Enter();
        // An attempt at a stage made in code with no foods of its own: the benchmark places them.
        stage = Stage::Make("bench", lstring("Bench"), {});
        scene.game->StartGame(stage.get());
        for (int i = 0; i < 10 && scene.game->IsRunning("CR_StartGame"); ++i) world->Step(1.0 / 60);
    }
    ~Kitchen() {
        world.reset();
        std::filesystem::remove_all(folder);
    }

    void Place(int count, float height) {
        const glm::vec3 spots[] = {{0, 0, 0}, {0.5f, 0, 0.3f}, {-0.5f, 0, 0.3f}, {0.3f, 0, -0.5f}, {-0.3f, 0, -0.5f}};
        for (int i = 0; i < count; ++i) {
            Food* food = FoodController::Place(scene.library->GetFood("BenchFood"), spots[i % 5] + glm::vec3(0, height, 0));
            food->BeginSimulation();
            if (height > 10) {
                // At rest in the air for good: the first step, run at once, already gave it a
                // frame of gravity, which would carry it down to the ground (after about 10,600
                // frames), so that the figure would depend on how many frames the run takes.
                food->gravityFactor = 0;
                food->velocity = glm::vec3(0);
                food->angularVelocity = glm::vec3(3, 0, 7);
            }
            foods.push_back(food);
        }
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
    MainWorld::Handles scene;
    std::shared_ptr<Stage> stage;
    std::vector<Food*> foods;
    int triangles = 0;
};

void FrameOnPan(benchmark::State& state, bool bullet) {
    Kitchen k(bullet);
    k.Place(5, 0.3f);
    for (int i = 0; i < 90; ++i) k.world->Step(1.0 / 60);  // landed and settled
    for (Food* f : k.foods)
        if (f->state != Food::State::OnPan) state.SkipWithError("a food is not on the pan");
    for (auto _ : state) k.world->Step(1.0 / 60);
    state.counters["points"] = double(5 * k.foods[0]->deformable()->orgVrts.size());
    if (bullet) state.counters["triangles"] = k.triangles;
}

void BM_FrameFiveSoftFoodsOnPan(benchmark::State& state) { FrameOnPan(state, false); }
void BM_FrameFiveSoftFoodsOnBulletMeshPan(benchmark::State& state) { FrameOnPan(state, true); }

void BM_FrameFiveSoftFoodsInAir(benchmark::State& state) {
    Kitchen k(false);
    k.Place(5, 50);
    k.world->Step(1.0 / 60);
    std::vector<float> heights;
    for (Food* f : k.foods) heights.push_back(f->transform().position().y);
    for (auto _ : state) k.world->Step(1.0 / 60);
    for (size_t i = 0; i < k.foods.size(); ++i)
        if (k.foods[i]->state != Food::State::InAir || k.foods[i]->transform().position().y != heights[i])
            state.SkipWithError("a food left its place in the air");
}

// One sphere cast of a soft food's point: radius 0.1 from 1 unit above down over 1.5.
void Casts(benchmark::State& state, bool bullet) {
    Kitchen k(bullet);
    engine::Collider* pan = bullet ? static_cast<engine::Collider*>(k.scene.pan->gameObject().GetComponent<engine::MeshCollider>())
                                   : k.scene.pan->gameObject().GetComponent<engine::RevolutionCollider>();
    int i = 0, hits = 0;
    for (auto _ : state) {
        float a = float(i % 97) * 0.065f, r = float(i % 13) * 0.1f;
        glm::vec3 from(r * std::cos(a), 1.0f, r * std::sin(a));
        hits += bool(pan->SphereCast(from, 0.1f, glm::vec3(0, -1, 0), 1.5f));
        ++i;
    }
    benchmark::DoNotOptimize(hits);
    if (bullet) state.counters["triangles"] = k.triangles;
}
void BM_SphereCastAnalyticPan(benchmark::State& state) { Casts(state, false); }

// The same cast against every collider of the scene (pan, ground; the dish is inactive),
// collecting one hit per collider.
void BM_SphereCastAllScene(benchmark::State& state) {
    Kitchen k(false);
    std::vector<engine::RaycastHit> hits;
    int i = 0, count = 0;
    for (auto _ : state) {
        float a = float(i % 97) * 0.065f, r = float(i % 13) * 0.1f;
        glm::vec3 from(r * std::cos(a), 1.0f, r * std::sin(a));
        count += engine::Physics::SphereCastAll(from, 0.1f, glm::vec3(0, -1, 0), 1.5f, hits);
        ++i;
    }
    benchmark::DoNotOptimize(count);
}
void BM_SphereCastBulletMeshPan(benchmark::State& state) { Casts(state, true); }

}  // namespace

BENCHMARK(BM_FrameFiveSoftFoodsOnPan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameFiveSoftFoodsInAir)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameFiveSoftFoodsOnBulletMeshPan)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SphereCastAnalyticPan);
BENCHMARK(BM_SphereCastAllScene);
BENCHMARK(BM_SphereCastBulletMeshPan);
