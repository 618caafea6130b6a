/*
 * Takes game objects and their components from creation through waking, frame callbacks and
 * destruction. Objects are owned by `objects`, and `objectIndex` gives each one's place there and
 * also tells whether a pointer still refers to a live object. `ordered` is the list the frame loop
 * walks; freeing a component leaves a null in it, so indices stay steady until ApplyDestroys
 * closes the gaps. Destroy only marks and queues, while ApplyDestroys and DestroyImmediate run the
 * handlers and free the memory. Copies and templates are built between BeginConstruction and
 * EndConstruction, and wake when the outermost pair closes.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

// Null means the object was not part of the copied tree. Map then hands back the original pointer,
// so a reference that leads out of the tree still points to the same target in the copy.
Object* CloneMap::Find(const Object* original) const {
    auto it = map.find(original);
    return it == map.end() ? nullptr : it->second;
}

// Going through DestroyAll lets OnDisable and OnDestroy handlers run while the registry's members
// still exist.
ObjectRegistry::~ObjectRegistry() { DestroyAll(); }

// `scene` counts only when there is no parent; a root without a given scene goes to the active
// one. An object with a parent is not entered in a root list here, as it is reached through its
// parent's child list.
GameObject* ObjectRegistry::Create(std::string name, Transform* parent, Scene* scene) {
    auto object = std::unique_ptr<GameObject>(new GameObject(world, std::move(name)));
    GameObject* raw = object.get();
    objectIndex[raw] = objects.size();
    objects.push_back(std::move(object));
    // The transform comes first and never wakes anything: attach it by hand.
    auto transform = std::make_unique<Transform>();
    transform->owner = raw;
    transform->name = raw->name;
    // Marked as awake from the start, so the transform needs no pass through Awaken. It is not
    // given to RegisterComponent either, which keeps it out of the Start and Update loops.
    transform->awoken = true;
    transform->cloner = [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<Transform>(static_cast<const Transform&>(c));
    };
    raw->transformComponent = transform.get();
    // The transform takes index 0 of the component list. Instantiate relies on this when it starts
    // copying at index 1.
    raw->components.push_back(std::move(transform));
    if (parent) {
        raw->transformComponent->parentTransform = parent;
        parent->childList.push_back(raw->transformComponent);
    } else {
        Scene* target = scene ? scene : &world.scenes.GetActiveScene();
        raw->rootScene = target;
        target->roots.push_back(raw);
    }
    if (constructionDepth > 0) constructed.push_back(raw);
    return raw;
}

// The slot remembers the component's place in `ordered`, so that ForgetSlot can clear it without a
// search.
void ObjectRegistry::RegisterComponent(Component* component) {
    component->updateSlot = ordered.size();
    ordered.push_back(component);
    // An object that existed before the construction opened can gain a component during it. It is
    // listed too, once, or that component would not be woken by EndConstruction.
    if (constructionDepth > 0 && component->owner) {
        GameObject* owner = component->owner;
        if (std::find(constructed.begin(), constructed.end(), owner) == constructed.end())
            constructed.push_back(owner);
    }
}

void ObjectRegistry::Awaken(GameObject& object) {
    // Awake and OnEnable of this object's components, in order. Handlers may add components.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component* c = object.components[i].get();
        if (c->IsDestroyed()) continue;
        // Checked before and after Awake, because a handler may deactivate the object. The
        // remaining components then stay asleep, and OnEnable is not run on an inactive object.
        if (!object.activeInHierarchy()) return;
        c->RunAwake();
        if (!object.activeInHierarchy()) return;
        if (c->enabled) c->RunEnable();
    }
}

void ObjectRegistry::BeginConstruction() { ++constructionDepth; }

void ObjectRegistry::EndConstruction() {
    // Only the outermost close wakes anything. With two nested openings the depth goes 2, 1, 0,
    // and the first close returns here.
    if (--constructionDepth > 0) return;
    // The list is moved out before the handlers run. An Awake that instantiates something opens
    // its own construction, which collects into the emptied member and wakes its objects on its
    // own close, without disturbing this loop.
    auto made = std::move(constructed);
    constructed.clear();
    for (GameObject* object : made) {
        // An earlier handler in this loop may have destroyed a later object. The index lookup
        // comes first because it uses only the address; IsDestroyed reads the object itself.
        if (!objectIndex.count(object) || object->IsDestroyed()) continue;
        if (object->activeInHierarchy()) Awaken(*object);
    }
}

// Registering a known name replaces its builder in place, so names stay unique and
// InstantiateTemplate can stop at the first match.
void ObjectRegistry::RegisterTemplate(std::string name, TemplateBuilder builder) {
    for (auto& [n, b] : templates)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    templates.emplace_back(std::move(name), std::move(builder));
}

bool ObjectRegistry::HasTemplate(std::string_view name) const {
    return std::any_of(templates.begin(), templates.end(), [&](auto& t) { return t.first == name; });
}

GameObject* ObjectRegistry::InstantiateTemplate(std::string_view name, Transform* parent) {
    for (auto& [n, builder] : templates) {
        if (n != name) continue;
        auto build = builder;  // the builder may register templates itself
        BeginConstruction();
        GameObject* root = build(parent);
        EndConstruction();
        return root;
    }
    Log::Error("No template named " + std::string(name) + ".");
    return nullptr;
}

// Copies the tree parent first, then lets the copies fix their references, and only then wakes
// them. The root gets "(Clone)" added to its name, while objects below it keep theirs.
GameObject* ObjectRegistry::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> clonedComponents;
    BeginConstruction();
    std::function<GameObject*(const GameObject&, Transform*)> copyTree = [&](const GameObject& from,
                                                                           Transform* under) {
        GameObject* to = Create(from.name, under);
        map.Add(&from, to);
        to->active = from.active;
        to->layer = from.layer;
        to->tag = from.tag;
        Transform& t = to->transform();
        t.localPos = from.transform().localPos;
        t.localRot = from.transform().localRot;
        t.localScl = from.transform().localScl;
        // The local values were written straight to the fields, so the transform has to be told
        // that its cached state is out of date.
        t.MarkDirty();
        map.Add(&from.transform(), &t);
        for (size_t i = 1; i < from.components.size(); ++i) {
            const Component* c = from.components[i].get();
            if (c->IsDestroyed()) continue;
            if (!c->cloner) {
                Log::Error("Component on '" + from.name + "' cannot be copied; left out of the copy.");
                continue;
            }
            auto copy = c->cloner(*c);
            Component* raw = copy.get();
            // The copy gets its new owner before it is registered, since RegisterComponent uses
            // the owner to list the object for waking.
            raw->owner = to;
            to->components.push_back(std::move(copy));
            RegisterComponent(raw);
            map.Add(c, raw);
            clonedComponents.push_back({c, raw});
        }
        for (Transform* child : from.transform().children()) copyTree(child->gameObject(), &t);
        return to;
    };
    GameObject* root = copyTree(original, parent);
    // The copied local values would place the root relative to the new parent. With the original
    // at world x = 5 and local x = 2, a copy under an unrotated, unscaled parent at x = 10 would
    // land at 12; this puts it back at 5. Scale is not adjusted, and without a parent the flag has
    // no effect.
    if (parent && worldPositionStays) {
        root->transform().SetPosition(original.transform().position());
        root->transform().SetRotation(original.transform().rotation());
    }
    root->name = original.name + "(Clone)";
    // Runs once the map covers the whole tree, so a component can also find the copy of an object
    // made after it. It must come before EndConstruction, so that Awake sees references already
    // pointing into the copy.
    for (auto& [from, to] : clonedComponents) to->OnCloned(map);
    EndConstruction();
    return root;
}

void ObjectRegistry::Destroy(GameObject* object) {
    // The mark makes repeated calls harmless: an object already destroyed, alone or through its
    // parent, is not queued again.
    if (!object || object->destroyRequested) return;
    // Mark the whole subtree so lookups already skip it this frame.
    object->VisitTree(true, [](const GameObject& o) {
        const_cast<GameObject&>(o).destroyRequested = true;
        for (auto& c : o.components) c->destroyRequested = true;
        return true;
    });
    pendingObjects.push_back(object);
}

void ObjectRegistry::Destroy(Component* component) {
    if (!component || component->destroyRequested) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("Destroying the transform is not allowed; destroy its object instead.");
        return;
    }
    component->destroyRequested = true;
    pendingComponents.push_back(component);
}

void ObjectRegistry::DestroyImmediate(GameObject* object) {
    if (!object || !objectIndex.count(object)) return;
    DestroyNow(object);
}

void ObjectRegistry::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform& t = object->transform();
    if (t.parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->name + "'.");
        return;
    }
    // The object must leave its old root list before it joins the kept scene's, or it would be a
    // root of two scenes and be visited twice.
    if (object->rootScene) {
        auto& roots = object->rootScene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
    object->rootScene = &world.scenes.KeptScene();
    object->rootScene->roots.push_back(object);
    object->keepAcrossLoads = true;
}

void ObjectRegistry::DestroyComponentNow(Component* c) {
    if (!c->owner) return;
    if (c->owner->activeInHierarchy() || c->enableCalled) c->RunDisable();
    // Routines and delayed calls are stopped before OnDestroy and before the memory goes, so none
    // of them can later run on a freed component.
    world.routines.StopAll(c);
    world.routines.CancelDelayedCalls(c, {});
    // OnDestroy is paired with Awake: a component that never woke, for example on an object that
    // was never active, gets no OnDestroy. An exception is logged and swallowed so the rest of the
    // tree is still torn down.
    if (c->awoken && !dynamic_cast<Transform*>(c)) {
        try {
            c->OnDestroy();
        } catch (const std::exception& e) {
            Log::Error(c->owner->name + ": exception in OnDestroy: " + e.what());
        }
    }
}

void ObjectRegistry::DestroyNow(GameObject* object) {
    // OnDisable / OnDestroy for the whole subtree first (children before the parent goes),
    // then detach and free.
    std::vector<GameObject*> tree;
    // The tree is listed up front, so handlers that change the hierarchy do not upset the walk.
    object->VisitTree(true, [&](const GameObject& o) {
        tree.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    for (GameObject* o : tree) {
        o->destroyRequested = true;
        for (size_t i = 0; i < o->components.size(); ++i) {
            o->components[i]->destroyRequested = true;
            DestroyComponentNow(o->components[i].get());
        }
    }
    object->transform().DetachFromParent();
    FreeTree(object);
}

void ObjectRegistry::FreeTree(GameObject* object) {
    for (Transform* child : object->transform().childList) {
        child->parentTransform = nullptr;
        FreeTree(&child->gameObject());
    }
    object->transform().childList.clear();
    // Slots are cleared while the components still exist. Otherwise `ordered` would keep pointers
    // to freed memory for the next frame loop.
    for (auto& c : object->components) ForgetSlot(c.get());
    auto it = objectIndex.find(object);
    if (it == objectIndex.end()) return;
    size_t at = it->second;
    objectIndex.erase(it);
    // Swap-remove keeps freeing O(1); creation order lives in `ordered`, not here.
    if (at != objects.size() - 1) {
        std::swap(objects[at], objects.back());
        objectIndex[objects[at].get()] = at;
    }
    objects.pop_back();
}

void ObjectRegistry::ApplyDestroys() {
    // Destroying may queue further destroys (OnDestroy handlers): loop until quiet.
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
        // Handlers queue into the emptied member list while this batch is worked through, and the
        // outer loop picks those up in its next round.
        auto components = std::move(pendingComponents);
        pendingComponents.clear();
        for (Component* c : components) {
            GameObject* owner = c->owner;
            if (!owner || !objectIndex.count(owner)) continue;
            auto& list = owner->components;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it == list.end()) continue;
            DestroyComponentNow(c);
            ForgetSlot(c);
            // Find again: handlers may have added components.
            it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto doomed = std::move(pendingObjects);
        pendingObjects.clear();
        for (GameObject* o : doomed)
            if (objectIndex.count(o)) DestroyNow(o);
    }
    // Closing the gaps shifts later components, so each slot is renumbered. From [a, null, b], b
    // moves from slot 2 to slot 1; a stale slot would make ForgetSlot miss it.
    if (holes > 0) {
        std::erase(ordered, nullptr);
        for (size_t i = 0; i < ordered.size(); ++i) ordered[i]->updateSlot = i;
        holes = 0;
    }
}

void ObjectRegistry::ForgetSlot(Component* c) {
    // The slot must still hold this very component, which makes a second call, or a call for an
    // unregistered transform, do nothing.
    if (c->updateSlot < ordered.size() && ordered[c->updateSlot] == c) {
        ordered[c->updateSlot] = nullptr;
        ++holes;
    }
    c->updateSlot = size_t(-1);
}

void ObjectRegistry::DestroyAll() {
    if (destroyingAll) return;
    destroyingAll = true;
    // Roots in scene order, so OnDestroy handlers see a predictable world.
    for (Scene* scene : world.scenes.LoadedScenes()) {
        // A copy is walked because destroying a root changes the scene's own list.
        auto roots = scene->roots;
        for (GameObject* root : roots)
            if (objectIndex.count(root)) DestroyNow(root);
    }
    // Takes whatever the loaded scenes' roots did not reach, including objects that handlers
    // created meanwhile. It climbs to the root first so that a whole tree goes at once.
    while (!objects.empty()) {
        GameObject* o = objects.back().get();
        GameObject* top = &o->transform().root()->gameObject();
        DestroyNow(top);
    }
    ordered.clear();
    holes = 0;
    pendingObjects.clear();
    pendingComponents.clear();
    destroyingAll = false;
}

void ObjectRegistry::StartAndUpdate() {
    // The count is fixed on entry, so components added by a handler wait for the next frame. Those
    // freed by a handler show up as null.
    size_t count = ordered.size();
    // Start runs for every component due to start before any Update of the frame.
    for (size_t i = 0; i < count; ++i) {
        Component* c = ordered[i];
        if (!c || c->started || !c->awoken || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not repeated and the component still gets
        // its Update.
        c->started = true;
        try {
            c->Start();
        } catch (const std::exception& e) {
            Log::Error(c->owner->name + ": exception in Start: " + e.what());
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Component* c = ordered[i];
        if (!c || !c->started || !c->isActiveAndEnabled()) continue;
        try {
            c->Update();
        } catch (const std::exception& e) {
            Log::Error(c->owner->name + ": exception in Update: " + e.what());
        }
    }
}

// A component created during this frame's Update has not started yet, so it is skipped here until
// its Start has run.
void ObjectRegistry::LateUpdate() {
    size_t count = ordered.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = ordered[i];
        if (!c || !c->started || !c->isActiveAndEnabled()) continue;
        try {
            c->LateUpdate();
        } catch (const std::exception& e) {
            Log::Error(c->owner->name + ": exception in LateUpdate: " + e.what());
        }
    }
}

// Disabled components are called too, but only once awake. Exceptions are not caught here: one
// thrown by `call` ends the loop and reaches the caller.
void ObjectRegistry::Broadcast(const std::function<void(Component&)>& call) {
    size_t count = ordered.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = ordered[i];
        if (!c || !c->awoken || c->IsDestroyed() || !c->owner->activeInHierarchy()) continue;
        call(*c);
    }
}

// A false from `visit` ends the walk across all scenes, not just the current tree. The lists are
// walked directly, so `visit` must not add or remove roots or components.
void ObjectRegistry::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    for (Scene* scene : world.scenes.LoadedScenes()) {
        for (GameObject* root : scene->roots) {
            bool go = root->VisitTree(includeInactive, [&](const GameObject& o) {
                if (o.IsDestroyed()) return true;
                for (auto& c : o.components) {
                    if (c->IsDestroyed()) continue;
                    if (!visit(*c)) return false;
                }
                return true;
            });
            if (!go) return;
        }
    }
}

GameObject* ObjectRegistry::Find(std::string_view name) const {
    GameObject* found = nullptr;
    for (Scene* scene : world.scenes.LoadedScenes()) {
        for (GameObject* root : scene->roots) {
            root->VisitTree(false, [&](const GameObject& o) {
                if (!o.IsDestroyed() && o.name == name) found = const_cast<GameObject*>(&o);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

void Destroy(GameObject* object) { World::Current().objects.Destroy(object); }
void Destroy(Component* component) { World::Current().objects.Destroy(component); }
void DestroyImmediate(GameObject* object) { World::Current().objects.DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject* object) { World::Current().objects.DontDestroyOnLoad(object); }
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return World::Current().objects.Instantiate(original, parent, worldPositionStays);
}
GameObject* InstantiateTemplate(std::string_view name, Transform* parent) {
    return World::Current().objects.InstantiateTemplate(name, parent);
}

}  // namespace engine
