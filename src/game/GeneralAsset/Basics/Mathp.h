#pragma once
// The game's small numeric helpers: stateless, all static. Angles are degrees unless a name
// says otherwise; "round" is round-half-to-even (12.5 -> 12); clamp01 limits to [0, 1].
// 2D helpers take glm::vec2 (x right, y up), 3D helpers glm::vec3 (world up +Y); colours are
// glm::vec4 (r, g, b, a in [0, 1]).
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Ray.h"

class Mathp {
public:
    // An infinite plane: the points p with dot(normal, p) + distance = 0.
    struct Plane {
        glm::vec3 normal{0, 1, 0};
        float distance = 0.0f;
    };

    // Rounds to two significant digits from 100 up, then to an integer:
    // 1234 -> 1200, 155 -> 160, 1250 -> 1200, 99.6 -> 100, 42.5 -> 42.
    static int CleanNumber(float value);

    // The direction of `v` as an angle from +x towards +y, in (-180, 180].
    static float VectorToAngle(const glm::vec2& v);

    // Where `value` lies between min and max, clamped to [0, 1]; `min` itself when min == max.
    static float RateBetween(float min, float max, float value);

    // A two-piece ramp: below `shift`, shift * clamp01(value / midPoint); from `shift` on,
    // shift + (1 - shift) * clamp01((value - midPoint) / (1 - midPoint)). A zero midPoint
    // gives 0 for the lower piece, a midPoint of 1 takes the upper ramp as 1.
    static float Levelize(float value, float midPoint, float shift);

    // Euler angles with every component above 180 brought down by 360 (e.g. 350 -> -10).
    static glm::vec3 CenterizeRot(const glm::vec3& rot);

    // Turns `current` toward looking along `direction` (up = world up) by the fraction
    // min(speedFactor, 1) of the way (a spherical blend). Returns the target itself when it
    // is already (almost) there.
    static glm::quat SmoothLookDirection(const glm::quat& current, const glm::vec3& direction,
                                         float speedFactor);

    // A triangle wave of period 2 * width, rising from 0 at value 0 to width at value width.
    // With `centerized` it is moved down by width / 2 (range -width/2 ... width/2).
    static float Zigzag(float value, float width, bool centerized);

    // Uniform random numbers from the World's source: in [-1, 1] and in [-0.5, 0.5].
    static float cRan();
    static float chRan();

    // The mean of the values. No values gives NaN.
    static float Average(std::span<const float> args);
    static float Average(std::initializer_list<float> args);

    // Rounds down to a multiple of `size` (size * floor(value / size)); per component for vectors.
    static float Snap(float value, float size);
    static glm::vec3 SnapVector(const glm::vec3& v, float size);

    // Where the ray's line meets the plane (behind the origin too). A ray parallel to the
    // plane gives its origin.
    static glm::vec3 PlaneCast(const engine::Ray& ray, const Plane& plane);

    // A bounce that dies out: (1 - value) * sin(value * waveCount * pi), for value in [0, 1].
    static float BounceFade(float value, float waveCount);

    // The same angle brought into [-180, 180] (degrees).
    static float ZeroCenterAngle(float angle);

    // Distance between two points ignoring height (their y).
    static float FlatDistance(const glm::vec3& a, const glm::vec3& b);

    // Index of cell (x, y) in a row-major grid: true and x + y * width inside the grid,
    // else false and -1.
    static bool GetIndexAt(int x, int y, int width, int height, int& index);

    // Samples a gradient whose colours stand evenly over [0, 1] (colour i at i / (n - 1)),
    // blending linearly inside a segment. No colours, or a rate outside [0, 1], give white;
    // one colour gives that colour.
    static glm::vec4 ColorMap(float rate, std::span<const glm::vec4> colors);

    // Wraps `value` into [min, max] by whole steps of (max - min); max itself stays max.
    // 0 when min >= max.
    static float Loop(float value, float min, float max);

    // The point at that x (or y) of the line through `org` along `dir`. A zero dir.x (dir.y)
    // is taken as 0.0001, so a line along the other axis gives a far-off point, not NaN.
    static glm::vec2 GetIntersectAtX(const glm::vec2& org, const glm::vec2& dir, float x);
    static glm::vec2 GetIntersectAtY(const glm::vec2& org, const glm::vec2& dir, float y);

    // Pulls `position` back onto the box [min, max] along the line from `center` (default: the
    // box's centre) through it. Returns whether the point was outside and has been moved;
    // a point inside is left as it is.
    static bool GetBoxIntersect(glm::vec2& position, const glm::vec2& min, const glm::vec2& max);
    static bool GetBoxIntersect(glm::vec2& position, const glm::vec2& center, const glm::vec2& min,
                                const glm::vec2& max);

    // Where the ray from `center` (default: the box's centre) along `dir` leaves the box.
    // A zero `dir` gives `center`.
    static glm::vec2 GetBoxVectorIntersect(const glm::vec2& dir, const glm::vec2& min,
                                           const glm::vec2& max);
    static glm::vec2 GetBoxVectorIntersect(const glm::vec2& dir, const glm::vec2& center,
                                           const glm::vec2& min, const glm::vec2& max);

    // "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "112th" ...
    static std::string NumSuffix(int n);

    // Splits `points` over `length` steps along a growing curve: cumulative weights
    // 1, 2, 3 + stepRate, 4 + 3 * stepRate, ... scaled so the last is `points` exactly, each
    // rounded. The result is non-decreasing for stepRate >= 0.
    static std::vector<int> DistributePoints(int points, int length, float stepRate);

    // A distinct colour per small integer: hue (i * 0.111) mod 1, saturation 0.5, value 0.8.
    static glm::vec4 NumberToColor(int i);

    // Ease-in turning into ease-out over [0, 1]: f^2 + clamp01(f) * ((1 - (1 - f)^2) - f^2).
    static float Smooth(float f);

    // `samples` points spread evenly over the unit sphere along a spiral from the top pole
    // (0, 1, 0) to the bottom one. One sample gives the top pole; none, no points.
    static std::vector<glm::vec3> MakePointsOnSphere(int samples);

    // `org` turned counter-clockwise by `angle` degrees.
    static glm::vec2 RotateVector(const glm::vec2& org, float angle);

    // The crossing point of two lines, each given by a point and a direction. Parallel (or
    // degenerate) lines have no single crossing: the result is then `org1`.
    static glm::vec2 GetIntersect(const glm::vec2& org1, const glm::vec2& dir1, const glm::vec2& org2,
                                  const glm::vec2& dir2);
};
