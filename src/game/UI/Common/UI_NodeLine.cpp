/*
 * Turns two world points into a placed rectangle plus two mirror flags, then draws an S-shaped
 * band inside it. SetPoints has to run first, since Path builds its points from the rectangle and
 * flags left there. Path lays the curve out as if A were at the lower left, then mirrors it, and
 * Populate turns each pair of neighbouring points into one quad.
 */
#include "game/UI/Common/UI_NodeLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void UI_NodeLine::SetPoints(const glm::vec3& wposA, const glm::vec3& wposB) {
    engine::RectTransform& r = rectTransform();
    engine::RectTransform* parent = r.parentRect();
    glm::vec2 a{wposA}, b{wposB}, parentCenter{0};
    if (parent) {
        parent->ApplyChain();
        a = glm::vec2(parent->transform().InverseTransformPoint(wposA));
        b = glm::vec2(parent->transform().InverseTransformPoint(wposB));
        parentCenter = parent->rect().center();
    }
    glm::vec2 span = glm::abs(b - a);
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    // The anchors sit at the parent's centre, so its offset is taken out: with a (0, 0), b (200,
    // 100) and a parent centre of (50, 0), the position is (50, 50).
    r.anchoredPosition = (a + b) * 0.5f - parentCenter;
    // The least width keeps the closing flat piece from running backwards, as the S ends at
    // wavePos + waveWidth.
    r.sizeDelta = {std::max(span.x, wavePos + waveWidth), std::max(span.y, lineWidth)};
    reverseX = a.x > b.x;
    reverseY = a.y > b.y;
}

std::vector<glm::vec2> UI_NodeLine::Path() const {
    engine::Rect rect = rectTransform().rect();
    float w = rect.width, h = rect.height;
    float low = lineWidth * 0.5f, high = std::max(low, h - lineWidth * 0.5f);
    std::vector<glm::vec2> points{{0, low}, {wavePos, low}};
    int n = std::max(1, divisionCount);
    for (int i = 1; i <= n; ++i) {
        float t = float(i) / float(n);
        float eased = (1 - std::cos(std::numbers::pi_v<float> * t)) * 0.5f;
        // Cosine easing is level at both ends, so the S meets the flat pieces smoothly. With the
        // default sizes and a height of 60, t = 0.5 gives x = 70 and y = 30, midway between low 2
        // and high 58.
        points.push_back({wavePos + waveWidth * t, low + (high - low) * eased});
    }
    points.push_back({w, high});
    for (glm::vec2& p : points) {
        if (reverseX) p.x = w - p.x;
        if (reverseY) p.y = h - p.y;
        p += rect.min();
    }
    return points;
}

void UI_NodeLine::Populate(engine::UIMesh& mesh) const {
    std::vector<glm::vec2> points = Path();
    const float half = lineWidth * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        glm::vec2 d = points[i + 1] - points[i];
        float length = glm::length(d);
        // Coinciding points, such as the last two at the least width, have no direction and would
        // divide by zero below.
        if (length < 1e-4f) continue;
        glm::vec2 n = glm::vec2(-d.y, d.x) / length * half;
        // Each piece reaches half a width past its ends, so the bends have no gaps.
        glm::vec2 e = d / length * (i + 2 < points.size() ? half : 0.0f);
        glm::vec2 s = d / length * (i > 0 ? half : 0.0f);
        const glm::vec2 corners[4] = {points[i] - s - n, points[i] - s + n, points[i + 1] + e + n,
                                      points[i + 1] + e - n};
        const glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        mesh.AddQuad(corners, uvs, color);
    }
}
