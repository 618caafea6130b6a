#pragma once
// A caption in the 3D scene: one or more text meshes (a text and its outline copies, say) on a
// background picture. SetText writes all of them; ChangeColor colours the first (the face).
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

class PopText : public engine::Component {
public:
    std::vector<engine::Ref<engine::TextMesh>> texts;
    engine::Ref<engine::GameObject> back;

    void SetText(const std::string& str);
    void ChangeColor(const glm::vec4& col);
    // Stops drawing every text and the background.
    void Hide();

    // A copy points at its own texts and background.
    void OnCloned(const engine::CloneMap& map) override;
};
