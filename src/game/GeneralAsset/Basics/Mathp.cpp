/*
 * Computes small numeric, angle, colour and geometry results from the arguments alone, except that
 * cRan and chRan draw from the current random source. Several functions answer degenerate input,
 * such as equal limits or parallel lines, with a fixed fallback instead of an error. The box
 * functions build on GetIntersectAtX and GetIntersectAtY, trying a vertical side first and then a
 * horizontal one.
 */
#include "game/GeneralAsset/Basics/Mathp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadToDeg = 180.0f / kPi;
constexpr float kDegToRad = kPi / 180.0f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Round half to even, as the rounding everywhere in these helpers.
float RoundEven(float v) { return std::nearbyint(v); }

// float -> int without undefined behaviour: NaN gives 0, out-of-range values saturate.
int ToIntSaturated(float v) {
    // NaN has to be caught first: it fails both comparisons below and would reach the cast.
    if (std::isnan(v)) return 0;
    // As a float this limit is 2147483648, the first value that no longer fits an int, hence >=
    // and not >.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return int(v);
}

// Repeated subtraction as callers expect (Loop keeps max itself), but huge magnitudes are
// first brought near the range with fmod so the loops always end; non-finite input is returned.
float WrapNear(float value, float span) {
    // For far larger values, one span is smaller than the gap between neighbouring floats, so
    // subtracting it would change nothing and the caller's loop would never end.
    if (std::abs(value) > 1e6f * span) return std::fmod(value, span);
    return value;
}

// A nearly zero vector gives zero instead of a division by a tiny length; GetBoxIntersect meets
// this when the position is its centre.
glm::vec2 Normalized(const glm::vec2& v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec2(0);
}

glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
    return a + (b - a) * Clamp01(t);
}

glm::vec4 HsvToRgb(float h, float s, float v) {
    float h6 = h * 6.0f;
    int sector = int(std::floor(h6));
    float f = h6 - float(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // The second modulo brings negative sectors into 0..5, so -1 becomes 5. Hue 0.5 with s 0.5 and
    // v 0.8 is sector 3 with f = 0, giving (0.4, 0.8, 0.8).
    switch (((sector % 6) + 6) % 6) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace

int Mathp::CleanNumber(float value) {
    // floor(log10) stays a float: for zero, negatives and NaN it is -inf or NaN, never > 1.
    float k = std::floor(std::log10(value));
    // For 1234, k is 3 and scale 100, so 12.34 rounds to 12 and gives 1200. Below 100 only the
    // final rounding applies.
    if (k > 1.0f) {
        float scale = std::pow(10.0f, k - 1.0f);
        value = scale * RoundEven(value / scale);
    }
    return ToIntSaturated(RoundEven(value));
}

float Mathp::VectorToAngle(const glm::vec2& v) { return std::atan2(v.y, v.x) * kRadToDeg; }

float Mathp::RateBetween(float min, float max, float value) {
    if (min == max) return min;
    // Limits in descending order work too: min 10, max 0 and value 5 give 0.5.
    return Clamp01((value - min) / (max - min));
}

float Mathp::Levelize(float value, float midPoint, float shift) {
    // The pieces switch at shift, not at midPoint. With midPoint 0.5 and shift 0.2, 0.1 gives
    // 0.04, 0.3 gives 0.2 and 0.75 gives 0.6.
    if (value < shift) return midPoint == 0.0f ? 0.0f : shift * Clamp01(value / midPoint);
    float upper = midPoint == 1.0f ? 1.0f : Clamp01((value - midPoint) / (1.0f - midPoint));
    return shift + (1.0f - shift) * upper;
}

glm::vec3 Mathp::CenterizeRot(const glm::vec3& rot) {
    glm::vec3 r = rot;
    // Subtracts at most one turn, so the result lies within [-180, 180] only for components that
    // start in [-180, 540].
    for (int i = 0; i < 3; ++i)
        if (r[i] > 180.0f) r[i] -= 360.0f;
    return r;
}

glm::quat Mathp::SmoothLookDirection(const glm::quat& current, const glm::vec3& direction,
                                     float speedFactor) {
    glm::quat target = engine::Quat::LookRotation(direction, glm::vec3(0, 1, 0));
    // The absolute value matters because q and -q are the same rotation, so a dot product near -1
    // also means the target is reached.
    if (std::abs(glm::dot(current, target)) <= 0.999999f)
        return engine::Quat::Slerp(current, target, std::min(speedFactor, 1.0f));
    return target;
}

float Mathp::Zigzag(float value, float width, bool centerized) {
    float period = 2.0f * width;
    float v = std::fmod(value, period);
    // fmod keeps the sign of value, so negatives are shifted up one period: width 2 and value -1
    // give v = 3 and a result of 1.
    if (v < 0.0f) v += period;
    float result = width - std::abs(v - width);
    return centerized ? result - width / 2.0f : result;
}

float Mathp::cRan() { return engine::Random::Current().value() * 2.0f - 1.0f; }

float Mathp::chRan() { return engine::Random::Current().value() - 0.5f; }

float Mathp::Average(std::span<const float> args) {
    float sum = 0.0f;
    for (float a : args) sum += a;
    return sum / float(args.size());
}

float Mathp::Average(std::initializer_list<float> args) {
    return Average(std::span<const float>(args.begin(), args.size()));
}

// floor makes negatives move away from zero: -0.5 with size 1 gives -1. size must not be zero.
float Mathp::Snap(float value, float size) { return size * std::floor(value / size); }

glm::vec3 Mathp::SnapVector(const glm::vec3& v, float size) {
    return {Snap(v.x, size), Snap(v.y, size), Snap(v.z, size)};
}

glm::vec3 Mathp::PlaneCast(const engine::Ray& ray, const Plane& plane) {
    float along = glm::dot(plane.normal, ray.direction);
    // For a unit normal this is the signed distance of the origin from the plane. With the plane y
    // = 0, origin height 5 and direction y -2, t is 2.5.
    float facing = glm::dot(plane.normal, ray.origin) + plane.distance;
    // "Zero" as an approximate comparison with 0: below a millionth of itself (never true)
    // or below 8 times the smallest positive float, so in effect exactly zero.
    float tolerance = std::max(1e-6f * std::abs(along), 8.0f * std::numeric_limits<float>::denorm_min());
    float t = std::abs(along) < tolerance ? 0.0f : -facing / along;
    return ray.origin + t * ray.direction;
}

float Mathp::BounceFade(float value, float waveCount) {
    // waveCount counts half waves: 3 crosses zero at 1/3, 2/3 and 1.
    return (1.0f - value) * std::sin(value * waveCount * kPi);
}

float Mathp::ZeroCenterAngle(float angle) {
    if (!std::isfinite(angle)) return angle;
    // Both ends are kept by the strict comparisons below: 540 ends at 180, and -540 at -180.
    angle = WrapNear(angle, 360.0f);
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

float Mathp::FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool Mathp::GetIndexAt(int x, int y, int width, int height, int& index) {
    if (x >= 0 && x < width && y >= 0 && y < height) {
        // In a grid of width 4, cell (1, 2) has index 9.
        index = x + y * width;
        return true;
    }
    index = -1;
    return false;
}

glm::vec4 Mathp::ColorMap(float rate, std::span<const glm::vec4> colors) {
    const glm::vec4 white(1, 1, 1, 1);
    if (colors.empty()) return white;
    if (colors.size() == 1) return colors[0];
    float segments = float(colors.size() - 1);
    for (size_t i = 0; i + 1 < colors.size(); ++i) {
        float from = float(i) / segments;
        float to = float(i + 1) / segments;
        // A rate on a shared boundary is taken by the earlier segment at its end, which is the
        // same colour. With three colours, 0.75 lies halfway through the second segment. NaN
        // matches no segment and falls through to white.
        if (rate >= from && rate <= to) return Lerp(colors[i], colors[i + 1], (rate - from) / (to - from));
    }
    return white;
}

float Mathp::Loop(float value, float min, float max) {
    if (min >= max) return 0.0f;
    if (!std::isfinite(value)) return value;
    float span = max - min;
    // The remainder is taken of the offset from min, so the value stays in step with the range. In
    // the ordinary case, 720 in [0, 360] ends at 360, not 0.
    if (std::abs(value - min) > 1e6f * span) value = min + std::fmod(value - min, span);
    while (value > max) value -= span;
    while (value < min) value += span;
    return value;
}

glm::vec2 Mathp::GetIntersectAtX(const glm::vec2& org, const glm::vec2& dir, float x) {
    float dx = dir.x == 0.0f ? 0.0001f : dir.x;
    float slope = dir.y / dx;
    return {x, slope * x + org.y - org.x * slope};
}

glm::vec2 Mathp::GetIntersectAtY(const glm::vec2& org, const glm::vec2& dir, float y) {
    float dy = dir.y == 0.0f ? 0.0001f : dir.y;
    float slope = dir.x / dy;
    return {slope * y + org.x - org.y * slope, y};
}

bool Mathp::GetBoxIntersect(glm::vec2& position, const glm::vec2& min, const glm::vec2& max) {
    return GetBoxIntersect(position, (min + max) * 0.5f, min, max);
}

bool Mathp::GetBoxIntersect(glm::vec2& position, const glm::vec2& center, const glm::vec2& min,
                            const glm::vec2& max) {
    // Only the direction of the line matters here, since the intersections start from center and
    // not from position.
    glm::vec2 dir = Normalized(position - center);
    glm::vec2 point = position;
    bool outside = false;
    if (point.x < min.x) {
        point = GetIntersectAtX(center, dir, min.x);
        outside = true;
    } else if (point.x > max.x) {
        point = GetIntersectAtX(center, dir, max.x);
        outside = true;
    }
    // Tests the point already moved to a vertical side, which may still lie above or below the
    // box. In the box from (-1, -1) to (1, 1), position (2, 4) first becomes (1, 2), then (0.5, 1)
    // on the same line through the centre.
    if (point.y < min.y || point.y > max.y) {
        position = GetIntersectAtY(center, dir, point.y < min.y ? min.y : max.y);
        return true;
    }
    position = point;
    return outside;
}

glm::vec2 Mathp::GetBoxVectorIntersect(const glm::vec2& dir, const glm::vec2& min, const glm::vec2& max) {
    return GetBoxVectorIntersect(dir, (min + max) * 0.5f, min, max);
}

glm::vec2 Mathp::GetBoxVectorIntersect(const glm::vec2& dir, const glm::vec2& center, const glm::vec2& min,
                                       const glm::vec2& max) {
    // Vertical directions are handled apart because GetIntersectAtX would replace the zero by
    // 0.0001 and slant the line.
    if (dir.x == 0.0f) {
        if (dir.y < 0.0f) return GetIntersectAtY(center, dir, min.y);
        if (dir.y > 0.0f) return GetIntersectAtY(center, dir, max.y);
        return center;
    }
    // Takes the vertical side the ray heads for; if that point is too high or low, the ray left
    // through a horizontal side earlier. This relies on center lying inside the box.
    glm::vec2 point = GetIntersectAtX(center, dir, dir.x < 0.0f ? min.x : max.x);
    if (point.y < min.y) return GetIntersectAtY(center, dir, min.y);
    if (point.y > max.y) return GetIntersectAtY(center, dir, max.y);
    return point;
}

std::string Mathp::NumSuffix(int n) {
    const char* suffix = "th";
    // The last two digits decide first, so 112 keeps "th" although it ends in 2. Negative numbers
    // also keep "th", as their remainders are never positive.
    int lastTwo = n % 100;
    if (lastTwo != 11 && lastTwo != 12 && lastTwo != 13) {
        switch (n % 10) {
            case 1: suffix = "st"; break;
            case 2: suffix = "nd"; break;
            case 3: suffix = "rd"; break;
            default: break;
        }
    }
    return std::to_string(n) + suffix;
}

std::vector<int> Mathp::DistributePoints(int points, int length, float stepRate) {
    if (length <= 0) return {};
    const size_t count = static_cast<size_t>(length);
    std::vector<float> weights(count);
    weights[0] = 1.0f;
    // With stepRate 1 and length 4 the weights are 1, 2, 4, 7; 10 points then become 1, 3, 6, 10.
    // These are running totals, not separate shares.
    for (size_t i = 0; i + 1 < count; ++i) weights[i + 1] = weights[i] + float(i) * stepRate + 1.0f;
    float last = weights.back();
    std::vector<int> result(count);
    for (size_t i = 0; i < count; ++i) result[i] = ToIntSaturated(RoundEven(weights[i] / last * float(points)));
    // Sets the total directly, since float cannot hold every large int exactly.
    result.back() = points;
    return result;
}

glm::vec4 Mathp::NumberToColor(int i) {
    // Hues of negative numbers are wrapped into [0, 1) as well.
    float hue = std::fmod(float(i) * 0.111f, 1.0f);
    // fmod keeps the sign, so i = -1 gives -0.111, which becomes 0.889.
    if (hue < 0.0f) hue += 1.0f;
    return HsvToRgb(hue, 0.5f, 0.8f);
}

float Mathp::Smooth(float f) {
    float easeIn = f * f;
    float easeOut = 1.0f - (1.0f - f) * (1.0f - f);
    // Within [0, 1] this equals 3f^2 - 2f^3: 0.25 gives 0.15625.
    return easeIn + Clamp01(f) * (easeOut - easeIn);
}

std::vector<glm::vec3> Mathp::MakePointsOnSphere(int samples) {
    if (samples <= 0) return {};
    // A single sample would divide by zero in the height formula below.
    if (samples == 1) return {glm::vec3(0, 1, 0)};
    std::vector<glm::vec3> points;
    points.reserve(size_t(samples));
    // 2.3999631 rad is the golden angle: consecutive points never line up, so the spiral
    // covers the sphere evenly.
    for (int i = 0; i < samples; ++i) {
        // Equal steps in height cut the sphere into bands of equal area, so points do not crowd at
        // the poles.
        float y = 1.0f - 2.0f * float(i) / float(samples - 1);
        // The lower limit of 0 keeps a rounding error near a pole from giving sqrt a negative
        // number.
        float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        float theta = float(i) * 2.3999631f;
        points.emplace_back(std::cos(theta) * r, y, std::sin(theta) * r);
    }
    return points;
}

glm::vec2 Mathp::RotateVector(const glm::vec2& org, float angle) {
    float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
    return {org.x * c - org.y * s, org.x * s + org.y * c};
}

glm::vec2 Mathp::GetIntersect(const glm::vec2& org1, const glm::vec2& dir1, const glm::vec2& org2,
                              const glm::vec2& dir2) {
    float denominator = dir1.x * dir2.y - dir1.y * dir2.x;
    float scale = glm::length(dir1) * glm::length(dir2);
    // The denominator is the product of both lengths and the sine of the angle between the lines,
    // so scaling the limit makes the test independent of the lengths.
    if (std::abs(denominator) <= 1e-6f * scale || scale == 0.0f) return org1;
    glm::vec2 between = org2 - org1;
    // t counts lengths of dir1 and may be negative, since these are lines, not rays. From (0, 0)
    // along (1, 0), against (3, 5) along (0, -1), t is 3 and the crossing (3, 0).
    float t = (between.x * dir2.y - between.y * dir2.x) / denominator;
    return org1 + t * dir1;
}
