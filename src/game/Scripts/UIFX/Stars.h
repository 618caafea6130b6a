#pragma once
// A row of star markers in the 3D scene: SetStars(n) fills the first n (starFullMat) and leaves
// the rest empty (starEmptyMat); Show and Hide turn the drawing of every star on or off.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/GeneralScripts/sUIObject.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

class Stars : public sUIObject {
public:
    // Makes a row of `count` stars, `spacing` world units apart, under `parent`.
    static Stars* Build(engine::Transform* parent, int count = 3, float spacing = 0.55f);

    std::vector<engine::Ref<engine::GameObject>> stars;
    std::shared_ptr<engine::Material> starEmptyMat;
    std::shared_ptr<engine::Material> starFullMat;

    void Show() override;
    void Hide() override;
    void SetStars(int n);

    void OnCloned(const engine::CloneMap& map) override;

private:
    void Draw(bool shown);
};
