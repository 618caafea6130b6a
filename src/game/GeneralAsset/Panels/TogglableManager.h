#pragma once
// The registry of panels: panel name -> Togglable. One in the scene, above the canvases it
// registers (or on one of them). Start-up calls Initialize once; before that no panel is
// registered and every vote for one is refused.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Togglable;

class TogglableManager : public engine::Component {
public:
    // Absent until Initialize runs.
    std::optional<std::map<std::string, engine::Ref<Togglable>, std::less<>>> dictionary;

    // The scene's manager (SceneServices); nullptr, with the error "TogglableManager not found."
    // once per World, when its builder made none.
    static TogglableManager* instance();

    // Registers every Togglable (inactive ones included) below every active canvas below this
    // object, in scene order; the first panel of a name wins. Each registered panel's object is
    // switched on and shown (showFromStart) or hidden with the vote "Default" = hidden at
    // authority 0. Nothing when already done, unless `force`.
    void Initialize(bool force = false);

    // The registered panel of that name, or nullptr.
    Togglable* Find(std::string_view name) const;
};
