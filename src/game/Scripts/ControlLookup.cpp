/*
 * Resolves a slash-separated control name to an object and tests whether a tap would reach it.
 * Find takes the first part from the panels or, failing that, the loaded scenes, then descends
 * part by part; TapPoint raycasts at the centre of the result and checks what was hit. No result
 * is cached here, so each call searches afresh.
 */
#include "game/Scripts/ControlLookup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GeneralAsset/Panels/Togglable.h"

namespace {
// Tests direct children before going deeper, then searches each child's subtree in order. A deep
// match under the first child therefore beats a shallower one under the second. The root itself is
// not tested.
engine::GameObject* FindChild(engine::GameObject* root, const std::string& name) {
    engine::Transform& t = root->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject* child = &t.GetChild(i)->gameObject();
        if (child->name == name) return child;
    }
    for (int i = 0; i < t.childCount(); ++i)
        if (engine::GameObject* found = FindChild(&t.GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

// The object itself counts, so a hit on a button or on a label inside it both belong to the
// button.
bool IsWithin(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::Transform* t = &object->transform(); t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}
}  // namespace

namespace ControlLookup {

engine::GameObject* Find(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    // The rest after the last slash: "Menu/Play" gives "Menu" and "Play", and a path without a
    // slash is one part.
    parts.push_back(path.substr(start));
    engine::GameObject* at = nullptr;
    if (Togglable* panel = Togglable::Find(parts[0])) at = &panel->gameObject();
    if (!at)
        for (engine::Scene* scene : engine::World::Current().scenes.LoadedScenes()) {
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                if (root->name == parts[0]) at = root;
                else at = FindChild(root, parts[0]);
                if (at) break;
            }
            if (at) break;
        }
    // There is no backtracking: if the first match for a part lacks the next one, the result is
    // null even when another object of that name has it.
    for (size_t i = 1; at && i < parts.size(); ++i) at = FindChild(at, parts[i]);
    return at;
}

bool TapPoint(const std::string& path, glm::vec2& screen, std::string& why) {
    engine::GameObject* control = Find(path);
    if (!control) {
        why = "no such control";
        return false;
    }
    if (!control->activeInHierarchy()) {
        why = "the control is hidden";
        return false;
    }
    const auto corners = engine::RectOf(*control).GetWorldCorners();
    const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    engine::Graphic* hit = engine::UISystem::Current().Raycast(centre);
    if (!hit) {
        why = "the control is hidden (nothing there catches the pointer)";
        return false;
    }
    if (!IsWithin(&hit->gameObject(), control)) {
        why = "the control is covered by " + hit->gameObject().name;
        return false;
    }
    // Written only on success; on failure the caller's value stays untouched.
    screen = centre;
    return true;
}

bool IsTappable(const std::string& path) {
    glm::vec2 screen;
    std::string why;
    return TapPoint(path, screen, why);
}

}  // namespace ControlLookup
