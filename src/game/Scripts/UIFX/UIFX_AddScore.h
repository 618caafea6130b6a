#pragma once
// A score that floats up from a point of the 3D scene: it starts at that point's place on the
// canvas, drifts 50 canvas units up and a random few sideways while it rocks, and after half a
// second goes back to its pool. Spawned by name ("AddScore") through UIFX_Library:
//
//     auto* fx = UIFX_Library::Spawn<UIFX_AddScore>(UIFX_AddScore::kName);
//     fx->SetText("+10");
//     fx->SetPosition(food->transform().position());
//     fx->Enter();
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Scripts/UIFX/UIFX.h"

namespace engine {
class Text;
}

class UIFX_AddScore : public UIFX {
public:
    // The effect's name in the "UIFX" folder.
    static constexpr const char* kName = "AddScore";
    // Adds the effect's template (a label in the game's lettering) to the "UIFX" folder; before
    // UIFX_Library::Initialize.
    static void RegisterEffect();

    engine::Ref<engine::Text> text;
    // The world position it starts from.
    glm::vec3 iniPos{0};

    void SetText(const std::string& value);
    void SetPosition(const glm::vec3& wpos) { iniPos = wpos; }
    // Starts the drift (again, from the start).
    void Enter() override;

    // A pooled copy points at its own label.
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine CR_Move();
};
