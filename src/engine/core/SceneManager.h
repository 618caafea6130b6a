#pragma once
// Named scenes, each built by a registered builder function. Loads take effect at the start of
// the next frame (so nothing is torn down under a running Update). A single load replaces every
// loaded scene but the one holding objects kept across loads; an additive load adds one.
// An asynchronous load with activation held builds nothing until activation is allowed; a
// scene's preloader (optional) runs in the frame after the request, so that what the builder
// will need is read while the player still looks at the screen before (a logo, say).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class Scene;

enum class LoadSceneMode { Single, Additive };

struct AsyncOperation {
    float progress = 0;          // 0.9 while activation is held, 1 when done
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void()> completed;  // called once the scene is active
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(World& world);
    ~SceneManager();

    void Register(std::string name, Builder builder);
    // What an asynchronous load of `name` does before activation: load assets into caches the
    // builder reads from. It must not make objects (they would wake before the scene).
    void SetPreloader(std::string_view name, std::function<void()> preload);
    bool IsRegistered(std::string_view name) const;

    void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects at once and forgets it.
    void UnloadScene(std::string_view name);

    Scene& GetActiveScene() const { return *active; }
    void SetActiveScene(Scene& scene) { active = &scene; }
    Scene* GetSceneByName(std::string_view name) const;
    // Loaded scenes in load order, the scene of kept objects last.
    std::vector<Scene*> LoadedScenes() const;
    Scene& KeptScene() const { return *kept; }

    // Applies due loads; World::Step calls this at the start of each frame.
    void ApplyPendingLoads();

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;  // null for LoadScene
        int requestedFrame;
        bool preloaded = false;
    };
    void Build(const std::string& name, LoadSceneMode mode);

    World& world;
    std::vector<std::pair<std::string, Builder>> builders;
    std::vector<std::pair<std::string, std::function<void()>>> preloaders;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    std::vector<Pending> pending;
};

}  // namespace engine
