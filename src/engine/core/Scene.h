#pragma once
// A loaded scene: a name and its ordered root objects.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;

    const std::string name;
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots; }
    bool isLoaded = true;

private:
    friend class ObjectRegistry;
    friend class SceneManager;
    friend class Transform;
    std::vector<GameObject*> roots;
};

}  // namespace engine
