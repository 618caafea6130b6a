// Sphere casts against the frying pan, the exact surface of revolution next to Bullet's sweep
// against a 2,000-triangle version of the same pan, one cast at a time and one simulated
// frame's worth: five soft foods of 300 points each lying on the pan, every point casting a
// sphere of radius 0.1 from one unit above it down over 1.5 (SphereCastAll against every
// collider in the scene: pan, dish, ground). Target: the frame's 1,500 casts within 0.5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RevolutionCollider.h"
#include "engine/physics/RevolutionShape.h"
#include "engine/physics/TriangleMeshShape.h"

using namespace engine;

namespace {

constexpr float kPointRadius = 0.1f;
constexpr float kCastLength = 1.5f;

// The pan: a flat bottom, a fillet bending 60 degrees up into the rim, a short straight wall
// ending at the lip, radius about 1.63.
RevolutionProfile PanProfile() {
    RevolutionProfile pan({0, 0});
    pan.LineTo({1.1f, 0}).TurnArc(0.5f, 60).Line(0.2f);
    return pan;
}

// A shallow plate.
RevolutionProfile DishProfile() {
    RevolutionProfile dish({0, 0});
    dish.LineTo({0.9f, 0}).TurnArc(0.6f, 20).Line(0.5f);
    return dish;
}

// 64 columns and 14 arc steps: 1,984 triangles.
TriangleMeshData PanTriangles() {
    return PanProfile().Triangulate(64, 4.3f);
}

// The starts of one frame's casts: five foods (one in the centre, four on a ring of 0.7), 300
// points each scattered over a disc of 0.45 around the food, one unit above the surface.
std::vector<glm::vec3> FrameCastOrigins() {
    Random random(3);
    RevolutionShape pan(PanProfile());
    std::vector<glm::vec3> origins;
    for (int food = 0; food < 5; ++food) {
        float angle = food == 0 ? 0 : float(std::numbers::pi) / 2 * float(food);
        glm::vec3 centre = food == 0 ? glm::vec3(0) : 0.7f * glm::vec3(std::sin(angle), 0, std::cos(angle));
        for (int point = 0; point < 300; ++point) {
            float a = random.Range(0.0f, 2 * float(std::numbers::pi)), r = 0.45f * std::sqrt(random.value());
            glm::vec3 p = centre + glm::vec3(r * std::cos(a), 0, r * std::sin(a));
            float surface = pan.Cast({p + glm::vec3(0, 5, 0), {0, -1, 0}, 10, 0})->point.y;
            origins.push_back(glm::vec3(p.x, surface + random.Range(0.0f, 0.05f), p.z) + glm::vec3(0, 1, 0));
        }
    }
    return origins;
}

// --- one cast at a time ---------------------------------------------------------------------

void BM_SphereCast_AnalyticPan(benchmark::State& state) {
    RevolutionShape pan(PanProfile());
    std::vector<glm::vec3> origins = FrameCastOrigins();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pan.Cast({origins[i], {0, -1, 0}, kCastLength, kPointRadius}));
        i = (i + 1) % origins.size();
    }
}
BENCHMARK(BM_SphereCast_AnalyticPan);

// Tilted casts take the general path (a quartic per torus piece instead of closed forms).
void BM_SphereCast_AnalyticPanOblique(benchmark::State& state) {
    RevolutionShape pan(PanProfile());
    std::vector<glm::vec3> origins = FrameCastOrigins();
    glm::vec3 direction = glm::normalize(glm::vec3(0.3f, -1, 0.2f));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pan.Cast({origins[i], direction, kCastLength, kPointRadius}));
        i = (i + 1) % origins.size();
    }
}
BENCHMARK(BM_SphereCast_AnalyticPanOblique);

void BM_SphereCast_BulletPan(benchmark::State& state) {
    TriangleMeshData mesh = PanTriangles();
    TriangleMeshShape pan(mesh.vertices, mesh.indices);
    state.counters["triangles"] = pan.triangleCount();
    std::vector<glm::vec3> origins = FrameCastOrigins();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pan.Cast({origins[i], {0, -1, 0}, kCastLength, kPointRadius}));
        i = (i + 1) % origins.size();
    }
}
BENCHMARK(BM_SphereCast_BulletPan);

void BM_Raycast_AnalyticPan(benchmark::State& state) {
    RevolutionShape pan(PanProfile());
    std::vector<glm::vec3> origins = FrameCastOrigins();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pan.Cast({origins[i] + glm::vec3(0, 4, 0), {0, -1, 0}, 10, 0}));
        i = (i + 1) % origins.size();
    }
}
BENCHMARK(BM_Raycast_AnalyticPan);

void BM_Raycast_BulletPan(benchmark::State& state) {
    TriangleMeshData mesh = PanTriangles();
    TriangleMeshShape pan(mesh.vertices, mesh.indices);
    std::vector<glm::vec3> origins = FrameCastOrigins();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pan.Cast({origins[i] + glm::vec3(0, 4, 0), {0, -1, 0}, 10, 0}));
        i = (i + 1) % origins.size();
    }
}
BENCHMARK(BM_Raycast_BulletPan);

// --- one frame through the scene ------------------------------------------------------------

// The cooking scene: pan at the origin, the dish off to the side, the ground below.
struct Kitchen {
    World world;
    Kitchen(bool bulletPan) {
        int layer = LayerTable::Current().Add("Pan");
        GameObject* pan = GameObject::Create("Pan");
        pan->layer = layer;
        if (bulletPan)
            pan->AddComponent<MeshCollider>()->SetMesh(PanTriangles());
        else
            pan->AddComponent<RevolutionCollider>(PanProfile());
        GameObject* dish = GameObject::Create("Dish");
        dish->layer = layer;
        dish->transform().SetPosition({3.5f, -0.5f, 0});
        dish->AddComponent<RevolutionCollider>(DishProfile());
        GameObject* ground = GameObject::Create("Ground");
        ground->layer = layer;
        ground->transform().SetPosition({0, -5, 0});
        ground->AddComponent<BoxCollider>()->size = {40, 1, 40};
    }
};

void Frame(benchmark::State& state, bool bulletPan) {
    Kitchen kitchen(bulletPan);
    std::vector<glm::vec3> origins = FrameCastOrigins();
    std::vector<RaycastHit> hits;
    size_t total = 0;
    for (auto _ : state) {
        for (const glm::vec3& origin : origins)
            total += size_t(Physics::SphereCastAll(origin, kPointRadius, {0, -1, 0}, kCastLength, hits));
        benchmark::ClobberMemory();
    }
    state.counters["casts"] = double(origins.size());
    state.counters["hitsPerCast"] = double(total) / double(origins.size()) / double(state.iterations());
}

void BM_Frame1500SphereCasts_AnalyticPan(benchmark::State& state) {
    Frame(state, false);
}
BENCHMARK(BM_Frame1500SphereCasts_AnalyticPan)->Unit(benchmark::kMicrosecond);

void BM_Frame1500SphereCasts_BulletPan(benchmark::State& state) {
    Frame(state, true);
}
BENCHMARK(BM_Frame1500SphereCasts_BulletPan)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
