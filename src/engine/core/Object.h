#pragma once
// Base of everything the scene owns (game objects and components) and the handle that refers
// to one without owning it. A Ref reads as empty once its object has been freed, which happens
// at the end of the frame in which it was destroyed, so nothing within a frame dangles.
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object() : lifeToken(std::make_shared<char>(0)), instanceId(NextInstanceId()) {}
    // A copy is a new object: it gets its own identity and life.
    Object(const Object& other)
        : name(other.name), lifeToken(std::make_shared<char>(0)), instanceId(NextInstanceId()) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::string name;

    int GetInstanceID() const { return instanceId; }
    // Destroy() was called; the object is still usable until the end of the frame.
    bool IsDestroyed() const { return destroyRequested; }

private:
    template <class T>
    friend class Ref;
    friend class ObjectRegistry;
    friend class GameObject;
    static int NextInstanceId();

    std::shared_ptr<char> lifeToken;
    int instanceId;
    bool destroyRequested = false;
};

// Non-owning handle to a GameObject or Component (or anything derived from Object).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object) {
        if (object) token = static_cast<const Object*>(object)->lifeToken;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The object, or nullptr once it has been freed.
    T* get() const { return token.expired() ? nullptr : ptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

private:
    T* ptr = nullptr;
    std::weak_ptr<char> token;
};

}  // namespace engine
