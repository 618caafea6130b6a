#include "Shapes.h"

namespace art {

float SdStar(Vec2 p, Vec2 centre, float outer, float inner, int points, float round) {
    // Fold p into one wedge of the star and measure against the edge from tip to notch.
    const float kPi = 3.14159265f;
    const float wedge = kPi / float(points);
    Vec2 q = p - centre;
    float angle = std::atan2(q.x, q.y);  // 0 straight up
    const float r = q.Length();
    angle = std::fmod(std::fabs(angle), 2 * wedge);
    if (angle > wedge) angle = 2 * wedge - angle;
    q = Vec2(r * std::sin(angle), r * std::cos(angle));
    const float o = outer - round, i = inner - round;
    const Vec2 tip(0, o), notch(i * std::sin(wedge), i * std::cos(wedge));
    const Vec2 e = notch - tip, w = q - tip;
    const float t = Clamp01(w.Dot(e) / e.Dot(e));
    const float d = (w - e * t).Length();
    // Inside when q lies on the centre's side of the tip–notch edge.
    const float side = e.x * w.y - e.y * w.x;
    return (side < 0 ? -d : d) - round;
}

}  // namespace art
