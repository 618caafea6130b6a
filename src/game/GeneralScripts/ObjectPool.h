#pragma once
// Reuse of copies of a template for things shown and hidden many times (panel rows, flip
// counters, option rows, choice buttons, interface effects). Copies are made from `source` on
// demand and never destroyed by the pool; the scene owns them. With a poolLimit, at most that
// many copies are handed out as active before the oldest active one is taken over.
//
// T is engine::GameObject or a component type; for a component the pool copies its object (with
// its subtree) and hands out the matching component of the copy. Activation of the objects is
// the caller's: Get() only files a copy as active or free. A copy destroyed by someone else is
// dropped from the pool's lists, never handed out again.
//
//     ObjectPool<Row> rows(rowTemplate, list);
//     Row* row = rows.GetAndActivate();
//     ...
//     rows.MarkAllActive(false);
//     rows.DeactivateAllInactive();
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"

template <class T>
class ObjectPool {
public:
    // `source` is the template (borrowed; the scene owns it); copies are attached to `parent`
    // when it is given.
    ObjectPool(T* source, engine::Transform* parent) : source(source), parent(parent) {}

    engine::Ref<T> source;
    engine::Ref<engine::Transform> parent;
    // The most copies active at once before the oldest active one is reused; 0 = no cap.
    int poolLimit = 0;
    // New copies under a parent get unit local scale.
    bool scaleToOne = true;

    // A copy to use, filed as active (markActive) or free. In order: the first free copy; else,
    // at the cap, the oldest active copy (which becomes the newest); else a new copy named as
    // the template, placed at the parent's origin unrotated. The copy's active state is not
    // touched. nullptr only when the template is gone.
    T* Get(bool markActive) {
        Prune();
        T* copy = nullptr;
        if (!inactiveCopies.empty()) {
            copy = inactiveCopies.front().get();
        } else if (poolLimit > 0 && int(activeCopies.size()) >= poolLimit) {
            copy = activeCopies.front().get();
            activeCopies.erase(activeCopies.begin());
        } else {
            copy = MakeCopy();
            if (!copy) return nullptr;
            allCopies.emplace_back(copy);
        }
        MarkActive(copy, markActive);
        return copy;
    }

    // Get(true), then switches the copy's object on.
    T* GetAndActivate() {
        T* copy = Get(true);
        if (copy) ObjectOf(*copy).SetActive(true);
        return copy;
    }

    // `count` calls of Get(markActive) in a row.
    std::vector<T*> Get(int count, bool markActive) {
        std::vector<T*> copies;
        for (int i = 0; i < count; ++i) copies.push_back(Get(markActive));
        return copies;
    }

    // Files `copy` as active (true) or free (false): out of the other list, and appended
    // unless it is already there.
    void MarkActive(T* copy, bool active) {
        if (!copy) return;
        auto& to = active ? activeCopies : inactiveCopies;
        auto& from = active ? inactiveCopies : activeCopies;
        std::erase_if(from, [&](const engine::Ref<T>& r) { return r.get() == copy; });
        if (std::none_of(to.begin(), to.end(), [&](const engine::Ref<T>& r) { return r.get() == copy; }))
            to.emplace_back(copy);
    }

    // Files every copy ever made as active (true) or free (false), in order of creation.
    void MarkAllActive(bool active) {
        Prune();
        (active ? activeCopies : inactiveCopies) = allCopies;
        (active ? inactiveCopies : activeCopies).clear();
    }

    // Switches off the object of every free copy.
    void DeactivateAllInactive() {
        Prune();
        for (const engine::Ref<T>& copy : inactiveCopies) ObjectOf(*copy).SetActive(false);
    }

    // Every copy made (creation order), the active ones (oldest first), the free ones (in the
    // order they were freed).
    const std::vector<engine::Ref<T>>& all() const { return allCopies; }
    const std::vector<engine::Ref<T>>& actives() const { return activeCopies; }
    const std::vector<engine::Ref<T>>& inactives() const { return inactiveCopies; }

private:
    static engine::GameObject& ObjectOf(T& item) {
        if constexpr (std::is_base_of_v<engine::GameObject, T>) return item;
        else return item.gameObject();
    }

    static bool IsGone(const engine::Ref<T>& copy) {
        T* item = copy.get();
        return !item || item->IsDestroyed() || ObjectOf(*item).IsDestroyed();
    }

    void Prune() {
        std::erase_if(allCopies, IsGone);
        std::erase_if(activeCopies, IsGone);
        std::erase_if(inactiveCopies, IsGone);
    }

    T* MakeCopy() {
        T* original = source.get();
        if (!original) return nullptr;
        engine::GameObject& from = ObjectOf(*original);
        engine::Transform* under = parent.get();
        engine::GameObject* copy = engine::Instantiate(from, under);
        copy->name = from.name;
        if (under) {
            engine::Transform& t = copy->transform();
            t.SetLocalPosition(glm::vec3(0));
            if (scaleToOne) t.SetLocalScale(glm::vec3(1));
            t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        }
        if constexpr (std::is_base_of_v<engine::GameObject, T>) {
            return copy;
        } else {
            // The copy's component in the template's place among those of its type.
            std::vector<T*> originals = from.template GetComponents<T>();
            std::vector<T*> copies = copy->template GetComponents<T>();
            size_t at = size_t(std::find(originals.begin(), originals.end(), original) - originals.begin());
            return at < copies.size() ? copies[at] : nullptr;
        }
    }

    std::vector<engine::Ref<T>> allCopies;
    std::vector<engine::Ref<T>> activeCopies;
    std::vector<engine::Ref<T>> inactiveCopies;
};
