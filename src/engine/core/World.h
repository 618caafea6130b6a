#pragma once
// The runtime context: everything a phone engine keeps in process globals lives in one World
// (scenes, clock, random source, logger, routines, and the registry of services and the game's
// static holders). Exactly one World is "current" at a time; static facades such as
// Input::Current() or Prefs::local() resolve through it. Main thread only.
//
// A test makes a fresh World (it becomes current) and steps it frame by frame:
//     engine::World world;            // headless, seed 1, data folder from options
//     world.Step(1.0 / 60.0);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace engine {

class SceneManager;
class RoutineScheduler;
class ObjectRegistry;
class Component;

struct WorldOptions {
    uint32_t seed = 1;
    // Folder for the key-value store and save folders; empty means the platform's default
    // (TOSSPAN_DATA_DIR, else SDL's per-user preference path).
    std::string dataDir;
    // Become the current World on construction (and stop being it on destruction).
    bool makeCurrent = true;
};

// Points in the frame where services hook in. The frame runs them in this order:
//   Input -> BeginFrame -> [scene loads] -> Update -> [routines, delayed calls] -> LateUpdate
//   -> Render -> [end-of-frame routines] -> [deferred destroys] -> EndFrame
// Input is for drivers that feed the frame's input the way the platform does before a frame
// (a replay, an automatic player), so that everything reading input in BeginFrame sees it.
enum class FramePhase { Input, BeginFrame, AfterUpdate, Render, EndFrame };

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* CurrentOrNull();
    // Asserts that a World is current.
    static World& Current();
    static void SetCurrent(World* world);

    // Runs one frame. `unscaledSeconds` is the real time since the last frame as measured by the
    // platform (or a fixed step headless); it is clamped to time.maximumDeltaTime.
    void Step(double unscaledSeconds);

    // Application lifecycle events, delivered to every component on an active object.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationQuit();

    // Registers a hook run at `phase` of every frame, in order of registration.
    // Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    const std::string& DataDir() const { return dataDir; }
    void SetDataDir(std::string folder) { dataDir = std::move(folder); }

    Logger logger;
    Time time;
    Random random;
    Registry registry{*this};
    SceneManager& scenes;
    RoutineScheduler& routines;
    ObjectRegistry& objects;

    // True while the World is being torn down: components see their OnDestroy, nothing new starts.
    bool IsShuttingDown() const { return shuttingDown; }
    // True inside Step (its hooks included): what happens now happens within a frame.
    bool IsStepping() const { return stepping; }

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> run;
    };
    void RunHooks(FramePhase phase);

    std::string dataDir;
    std::unique_ptr<ObjectRegistry> objectsStorage;
    std::unique_ptr<SceneManager> scenesStorage;
    std::unique_ptr<RoutineScheduler> routinesStorage;
    std::vector<Hook> hooks;
    int nextHookId = 1;
    bool madeCurrent = false;
    bool shuttingDown = false;
    bool stepping = false;
};

}  // namespace engine
