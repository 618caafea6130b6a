#pragma once
// The maker's splash, the component of the first scene: it writes "Loading" with one to three
// dots into its text by the game time, then loads the logo scene ("Game") in place of its own.
// The load takes effect at the start of the next frame, so the dots get their first step only.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class Larkhollow : public engine::Component {
public:
    // The scene that replaces the splash.
    static constexpr const char* kNextScene = "Game";

    engine::Ref<engine::Text> loadingText;

    // "Loading", "Loading.", "Loading.." or "Loading..." as the fractional part of `seconds`
    // is below 0.25, below 0.5, below 0.75, or not.
    static std::string_view LoadingLabel(double seconds);

    void Start() override;

    // Each frame: the label for the current game time into `loadingText`.
    engine::Routine LoadingGo();
};
