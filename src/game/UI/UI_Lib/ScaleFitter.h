#pragma once
// Scales a design rectangle of fixed size into its parent, keeping its proportion (FitInParent:
// all of it visible; EnvelopeParent: the parent covered) or not (FillInParent: stretched), with
// separate size, pivot and padding for a landscape and a portrait parent. The rectangle keeps
// its design size in canvas units; its scale does the fitting, so everything inside is laid out
// once, at design size.
//
// Recomputes in every layout pass, when a setting is changed through its setter and on
// UpdateRect(). While enabled it owns its rectangle's anchors, pivot, position, size and scale.
// Sizes and the parent's height are limited to 0.001 .. 1000 canvas units: keep design sizes
// below that.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

class ScaleFitter : public engine::Component, public engine::ILayoutController {
public:
    enum class AspectMode { None = 0, FitInParent = 1, EnvelopeParent = 2, FillInParent = 3 };

    AspectMode m_AspectMode = AspectMode::None;
    glm::vec2 m_size{0, 0};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_padding{0, 0};
    // The long side's size is a margin: the size becomes what fills the parent at its
    // proportion, minus the configured value.
    bool m_isNegative = false;
    bool overrideForHorizontal = false;
    glm::vec2 m_size_h{0, 0}, m_pivot_h{0.5f, 0.5f}, m_padding_h{0, 0};
    bool overrideForVertical = false;
    glm::vec2 m_size_v{0, 0}, m_pivot_v{0.5f, 0.5f}, m_padding_v{0, 0};
    // Ignore the global scaleBias.
    bool ignoreScaleBias = false;

    // Divides the fitted scale of every fitter that does not ignore it (1: none). Per World.
    static float scaleBias();
    static void SetScaleBias(float value);

    // Setters that recompute at once.
    void SetAspectMode(AspectMode mode);
    void SetSize(glm::vec2 size);
    void SetPivot(glm::vec2 pivot);
    void SetPadding(glm::vec2 padding);
    void SetIsNegative(bool value);

    // The parent is wider than tall (without a parent: the screen).
    bool isHorizontal() const;
    // The parent is at least as tall as wide.
    bool isVertical() const { return !isHorizontal(); }

    // Recomputes the rectangle (nothing while disabled or in mode None).
    void UpdateRect();

    void SetLayout() override { UpdateRect(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 ParentSize() const;
};
