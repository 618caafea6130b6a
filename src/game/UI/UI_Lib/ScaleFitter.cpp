/*
 * Fits a design-sized rectangle into its parent by scale: the rectangle keeps the design size and
 * the local scale does the fitting. The setters and OnEnable all end in UpdateRect, which works
 * everything out anew from the fields and the parent's size.
 */
#include "game/UI/UI_Lib/ScaleFitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace {
struct ScaleBias {
    float value = 1;
};
}  // namespace

float ScaleFitter::scaleBias() {
    return engine::World::Current().registry.Get<ScaleBias>().value;
}
// Changing the bias re-fits nothing by itself; a fitter picks it up at its next UpdateRect.
void ScaleFitter::SetScaleBias(float value) {
    engine::World::Current().registry.Get<ScaleBias>().value = value;
}

void ScaleFitter::SetAspectMode(AspectMode mode) {
    m_AspectMode = mode;
    UpdateRect();
}
void ScaleFitter::SetSize(glm::vec2 size) {
    m_size = size;
    UpdateRect();
}
void ScaleFitter::SetPivot(glm::vec2 pivot) {
    m_pivot = pivot;
    UpdateRect();
}
void ScaleFitter::SetPadding(glm::vec2 padding) {
    m_padding = padding;
    UpdateRect();
}
void ScaleFitter::SetIsNegative(bool value) {
    m_isNegative = value;
    UpdateRect();
}

glm::vec2 ScaleFitter::ParentSize() const {
    if (engine::RectTransform* parent = engine::RectOf(gameObject()).parentRect()) return parent->size();
    return glm::vec2(0);
}

bool ScaleFitter::isHorizontal() const {
    glm::vec2 p =
        engine::RectOf(gameObject()).parentRect() ? ParentSize() : engine::Input::Current().screenSize();
    return p.x > p.y;
}

void ScaleFitter::OnEnable() {
    engine::RectOf(gameObject()).drivenByLayout = true;
    UpdateRect();
}

void ScaleFitter::OnDisable() {
    // The rectangle keeps the values last written to it.
    engine::RectOf(gameObject()).drivenByLayout = false;
}

void ScaleFitter::UpdateRect() {
    // Values set while the component is off are only stored; OnEnable applies them.
    if (!isActiveAndEnabled() || m_AspectMode == AspectMode::None) return;
    engine::RectTransform& r = engine::RectOf(gameObject());
    r.drivenByLayout = true;
    glm::vec2 p = ParentSize();

    const bool horizontal = isHorizontal(), vertical = !horizontal;
    glm::vec2 size = m_size, padding = m_padding, pivot = m_pivot;
    // The two orientations exclude each other, so at most one override applies, and it replaces
    // size, padding and pivot together.
    if (overrideForHorizontal && horizontal) size = m_size_h, padding = m_padding_h, pivot = m_pivot_h;
    if (overrideForVertical && vertical) size = m_size_v, padding = m_padding_v, pivot = m_pivot_v;

    if (m_isNegative) {
        // Takes what the design leaves free along the parent's longer side: a 50 x 100 size in a
        // 200 x 100 parent becomes 100 x 2 - 50 = 150 wide.
        if (p.x > p.y && p.y > 0) size.x = size.y * p.x / p.y - size.x;
        if (p.y > p.x && p.x > 0) size.y = size.x * p.y / p.x - size.y;
    }
    size = glm::clamp(size, glm::vec2(0.001f), glm::vec2(1000));
    p.y = std::clamp(p.y, 0.001f, 1000.0f);
    const float bias = ignoreScaleBias ? 1 : scaleBias();

    glm::vec2 scale;
    if (m_AspectMode == AspectMode::FillInParent) {
        // Each axis stretches on its own; padding and bias do not enter this scale.
        scale = p / size;
    } else {
        const float designAspect = size.x / size.y, parentAspect = p.x / p.y;
        float s;
        // The deciding axis differs by mode. A 200 x 100 size in a 100 x 100 parent, without
        // padding and with bias 1, is fitted by width at 0.5, but enveloped by height at 1,
        // covering the parent.
        if ((designAspect > parentAspect && m_AspectMode == AspectMode::FitInParent) ||
            (designAspect < parentAspect && m_AspectMode == AspectMode::EnvelopeParent))
            s = p.x / (padding.x + size.x * bias);
        else
            s = p.y / (padding.y + size.y * bias);
        scale = {s, s};
    }

    // Padding moves the pivot outwards unless it is centred: pivot 0 with padding 20 on a size of
    // 100 gives -0.1, which insets the rectangle by 10 units before scaling.
    r.pivot = {pivot.x + padding.x * (pivot.x - 0.5f) / size.x,
               pivot.y + padding.y * (pivot.y - 0.5f) / size.y};
    r.anchorMin = pivot + glm::vec2(0.0001f);
    r.anchorMax = pivot;
    r.anchoredPosition = {0, 0};
    // The anchors all but coincide, so sizeDelta is in effect the size itself.
    r.sizeDelta = size;
    transform().SetLocalScale({scale.x, scale.y, 1});
}
