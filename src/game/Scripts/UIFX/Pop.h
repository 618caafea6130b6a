#pragma once
// A pop-up word in the 3D scene ("Nice!" over the pan): MakePop makes a copy of the template
// "Pop" at a world position with the word on all its text meshes (the face and its cocoa
// outline behind). The pop-up rises a little and vanishes after `lifeSeconds` of game time.
//
//     Pop::MakePop(food->transform().position() + glm::vec3(0, 1, 0), "Nice!");
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class TextMesh;
}

class Pop : public engine::Component {
public:
    // The name of the object template pop-ups are copied from.
    static constexpr const char* kTemplate = "Pop";

    std::vector<engine::Ref<engine::TextMesh>> texts;
    float lifeSeconds = 1.2f;
    // World units it rises over its life.
    float rise = 0.6f;

    // A copy of the template "Pop" at `pos` showing `str`, or nullptr (with an error) when the
    // World has no such template and none could be made. The scene owns it; it removes itself.
    static Pop* MakePop(const glm::vec3& pos, const std::string& str);
    // Adds the game's own "Pop" template to the World unless one is registered already.
    static void RegisterTemplate();

    void SetText(const std::string& str);
    void Start() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine CR_Life();
};
