/*
 * Owns the services of one running game and drives them through a frame in a fixed order. Step
 * advances the clock, then runs hooks, scene loads, updates, routines, rendering and destroys;
 * later phases rely on what earlier ones did. One World at a time is current, which is how static
 * accessors such as Time::Current find it, so Step and the destructor make this World current
 * while they work.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace {
// The release store and acquire load pair up, so a thread that reads the pointer also sees what
// was written before it was published.
std::atomic<World*> currentWorld{nullptr};
}

World* World::CurrentOrNull() { return currentWorld.load(std::memory_order_acquire); }

World& World::Current() {
    World* world = CurrentOrNull();
    if (!world) {
        std::fprintf(stderr, "engine: no World is current\n");
        std::abort();
    }
    return *world;
}

void World::SetCurrent(World* world) { currentWorld.store(world, std::memory_order_release); }

// The services are bound to references and then owned by the storage members, which lets the
// destructor release them in a chosen order. They receive a World still under construction, so
// their constructors should do little more than keep the reference.
World::World(WorldOptions options)
    : random(options.seed),
      scenes(*new SceneManager(*this)),
      routines(*new RoutineScheduler(*this)),
      objects(*new ObjectRegistry(*this)),
      dataDir(std::move(options.dataDir)),
      objectsStorage(&objects),
      scenesStorage(&scenes),
      routinesStorage(&routines) {
    if (options.makeCurrent) {
        madeCurrent = true;
        SetCurrent(this);
    }
}

World::~World() {
    World* previous = CurrentOrNull();
    SetCurrent(this);  // OnDestroy handlers reach this World's services
    shuttingDown = true;
    // Routine frames are destroyed while the objects they may refer to still exist. The second
    // call below clears delayed calls that OnDestroy handlers may have added.
    routines.StopEverything();
    objects.DestroyAll();
    routines.StopEverything();
    registry.Clear();
    routinesStorage.reset();
    objectsStorage.reset();
    scenesStorage.reset();
    SetCurrent(madeCurrent || previous == this ? nullptr : previous);
}

int World::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId++;
    hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void World::RemoveHook(int id) {
    std::erase_if(hooks, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
    // Hooks may add or remove hooks: walk a copy of the ids.
    std::vector<int> ids;
    for (auto& h : hooks)
        if (h.phase == phase) ids.push_back(h.id);
    // A hook added during the phase waits for its next run, and one removed by an earlier hook is
    // skipped. Each id is looked up afresh because the list may have changed.
    for (int id : ids) {
        auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (it != hooks.end()) {
            auto run = it->run;  // keep it alive even if the hook removes itself
            run();
        }
    }
}

void World::Step(double unscaledSeconds) {
    World* previous = CurrentOrNull();
    SetCurrent(this);

    // A 5 second pause counts as 1/3 second by default, and a negative duration as 0. At timeScale
    // 0.2, a 0.05 second frame gives a deltaTime of 0.01.
    float dt = float(std::clamp(unscaledSeconds, 0.0, double(time.maximumDeltaTime)));
    // Counted before any phase runs, so waits begun in the last frame now count as earlier.
    time.frameCount += 1;
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * time.timeScale;
    time.unscaledTime += dt;
    time.time += time.deltaTime;
    time.realtimeSinceStartup += unscaledSeconds;

    const bool wasStepping = stepping;
    stepping = true;
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::BeginFrame);
    scenes.ApplyPendingLoads();
    objects.StartAndUpdate();
    routines.ResumeFrame();
    RunHooks(FramePhase::AfterUpdate);
    objects.LateUpdate();
    RunHooks(FramePhase::Render);
    // Runs before ApplyDestroys, so these routines come ahead of the frame's destroys.
    routines.ResumeEndOfFrame();
    objects.ApplyDestroys();
    RunHooks(FramePhase::EndFrame);
    stepping = wasStepping;

    // Without a previous World, this one stays current after the step.
    if (previous && previous != this) SetCurrent(previous);
}

void World::SendApplicationPause(bool paused) {
    objects.Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool hasFocus) {
    objects.Broadcast([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}
void World::SendApplicationQuit() {
    objects.Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

Time& Time::Current() { return World::Current().time; }

}  // namespace engine
