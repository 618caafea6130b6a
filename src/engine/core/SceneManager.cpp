/*
 * Keeps the loaded scenes and swaps them by running registered builder functions. Load requests
 * are only queued; ApplyPendingLoads takes the queue once per frame and hands due entries to
 * Build, which unloads the old scenes for a single load and then fills the new one. The active
 * pointer refers to one of the owned scenes and must not be left dangling, since GetActiveScene
 * dereferences it unchecked.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

// The kept scene is held apart from the scenes list, so a single load, which clears that list,
// does not touch it.
SceneManager::SceneManager(World& world) : world(world), kept(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // A World starts with one empty scene, so objects can be made before any load.
    scenes.push_back(std::make_unique<Scene>("Untitled"));
    active = scenes.back().get();
}

SceneManager::~SceneManager() = default;

// Registering a name again replaces its builder, so names stay unique in the list.
void SceneManager::Register(std::string name, Builder builder) {
    for (auto& [n, b] : builders)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders.emplace_back(std::move(name), std::move(builder));
}

void SceneManager::SetPreloader(std::string_view name, std::function<void()> preload) {
    for (auto& [n, p] : preloaders)
        if (n == name) {
            p = std::move(preload);
            return;
        }
    preloaders.emplace_back(std::string(name), std::move(preload));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return std::any_of(builders.begin(), builders.end(), [&](auto& b) { return b.first == name; });
}

void SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    // The null operation marks a plain load, which ApplyPendingLoads builds without the frame and
    // activation checks.
    pending.push_back({std::move(name), mode, nullptr, world.time.frameCount});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    pending.push_back({std::move(name), mode, operation, world.time.frameCount});
    return operation;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes)
        if (s->name == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> list;
    for (auto& s : scenes) list.push_back(s.get());
    list.push_back(kept.get());
    return list;
}

void SceneManager::UnloadScene(std::string_view name) {
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s->name == name; });
    if (it == scenes.end()) {
        Log::Error("Scene " + std::string(name) + " is not loaded.");
        return;
    }
    Scene* scene = it->get();
    // A copy, because destroying a root may change the scene's own list during the loop.
    auto roots = scene->roots;
    for (GameObject* root : roots) world.objects.DestroyImmediate(root);
    scene->isLoaded = false;
    bool wasActive = active == scene;
    // Looked up again by address: destroying objects can run code that changes scenes, which would
    // invalidate the earlier iterator.
    scenes.erase(std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == scene; }));
    if (wasActive) {
        if (scenes.empty()) scenes.push_back(std::make_unique<Scene>("Untitled"));
        active = scenes.front().get();
    }
}

void SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    auto builder = std::find_if(builders.begin(), builders.end(), [&](auto& b) { return b.first == name; });
    if (builder == builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return;
    }
    // A copy, so the function stays alive if the builder registers scenes and the list
    // reallocates.
    auto build = builder->second;
    if (mode == LoadSceneMode::Single) {
        // Names are copied first because UnloadScene erases from scenes and would break a loop
        // over it.
        std::vector<std::string> names;
        for (auto& s : scenes) names.push_back(s->name);
        for (auto& n : names) UnloadScene(n);
        // UnloadScene leaves an "Untitled" placeholder; the new scene replaces it.
        scenes.clear();
    }
    scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = scenes.back().get();
    Scene* previousActive = active;
    if (mode == LoadSceneMode::Single || !previousActive) active = scene;
    // Build into the new scene: objects made by the builder become its roots.
    Scene* buildTarget = active;
    // While "B" is added to an active "A", B is active only during the builder, so new objects
    // land in B; then A is active again. After a single load B stays active. The switch back comes
    // before EndConstruction, so code run there sees the final active scene.
    active = scene;
    world.objects.BeginConstruction();
    build(*scene);
    active = (mode == LoadSceneMode::Single) ? scene : buildTarget;
    world.objects.EndConstruction();
}

void SceneManager::ApplyPendingLoads() {
    if (pending.empty()) return;
    // The queue is emptied first, so loads requested by a builder or callback wait for the next
    // frame instead of growing this loop.
    auto due = std::move(pending);
    pending.clear();
    for (auto& p : due) {
        if (!p.operation) {
            Build(p.name, p.mode);
            continue;
        }
        // Asynchronous: loading "takes" until the frame after the request, then waits for
        // permission to activate.
        if (p.requestedFrame < world.time.frameCount && !p.preloaded) {
            // The flag travels with the entry when it is queued again, so a held load runs its
            // preloader once.
            p.preloaded = true;
            for (auto& [n, preload] : preloaders)
                if (n == p.name && preload) preload();
        }
        // A load requested in an Input hook of frame 10 gets here in that same frame and must
        // wait; in frame 11 it is preloaded and, if activation is allowed, built in the same pass.
        if (p.requestedFrame >= world.time.frameCount || !p.operation->allowSceneActivation) {
            p.operation->progress = 0.9f;
            pending.push_back(std::move(p));
            continue;
        }
        Build(p.name, p.mode);
        p.operation->progress = 1;
        p.operation->isDone = true;
        // Called last, so the callback finds progress and isDone already set.
        if (p.operation->completed) p.operation->completed();
    }
}

}  // namespace engine
