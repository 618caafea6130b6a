/*
 * Checks the maths helpers against values worked out by hand. Helpers that give one number run as
 * rows of a parameterised table, each row becoming its own test; the others have tests of their
 * own, where vectors and colours are compared through the ExpectVec overloads. Float comparisons
 * allow a small tolerance, widened where the expected number is itself rounded or large. Many
 * cases sit on edges: empty lists, parallel lines, zero vectors and input outside the range.
 */
#include "game/GeneralAsset/Basics/Mathp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "support/TestWorld.h"

namespace {

// Scalar helpers: one named row per hand-worked value.
struct ScalarCase {
    const char* name;
    // Stored as a callable so the helper runs inside the test body, not while the table is built.
    std::function<float()> compute;
    float expected;
};

class MathpScalar : public testing::TestWithParam<ScalarCase> {};

TEST_P(MathpScalar, GivesTheHandWorkedValue) {
    EXPECT_NEAR(GetParam().compute(), GetParam().expected, 1e-5f);
}

// CleanNumber keeps two leading digits and rounds halves to even: 1250 is 12.5 hundreds, so 12 and
// 1200, while 155 is 15.5 tens, so 16 and 160. Zigzag with 2 climbs to 2 and falls back over a
// period of 4, so 3 gives 1; centred, the same wave spans -1 to 1. Snap goes down, not to the
// nearest, hence -1 gives -5. Loop leaves the upper bound as it is but wraps 10.5 to 0.5.
// Smooth(0.25) is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
INSTANTIATE_TEST_SUITE_P(
    Table, MathpScalar,
    testing::Values(
        ScalarCase{"CleanNumber1234", [] { return float(Mathp::CleanNumber(1234)); }, 1200},
        ScalarCase{"CleanNumber155RoundsUp", [] { return float(Mathp::CleanNumber(155)); }, 160},
        ScalarCase{"CleanNumber1250HalfToEven", [] { return float(Mathp::CleanNumber(1250)); }, 1200},
        ScalarCase{"CleanNumber125HalfToEven", [] { return float(Mathp::CleanNumber(125)); }, 120},
        ScalarCase{"CleanNumber99_6NoDigitStep", [] { return float(Mathp::CleanNumber(99.6f)); }, 100},
        ScalarCase{"CleanNumber42_5HalfToEven", [] { return float(Mathp::CleanNumber(42.5f)); }, 42},
        ScalarCase{"CleanNumber43_5HalfToEven", [] { return float(Mathp::CleanNumber(43.5f)); }, 44},
        ScalarCase{"CleanNumber1000", [] { return float(Mathp::CleanNumber(1000)); }, 1000},
        ScalarCase{"CleanNumber12345", [] { return float(Mathp::CleanNumber(12345)); }, 12000},
        ScalarCase{"CleanNumberZero", [] { return float(Mathp::CleanNumber(0)); }, 0},
        ScalarCase{"CleanNumberNegative", [] { return float(Mathp::CleanNumber(-5.5f)); }, -6},
        ScalarCase{"VectorToAngleUp", [] { return Mathp::VectorToAngle({0, 1}); }, 90},
        ScalarCase{"VectorToAngleLeft", [] { return Mathp::VectorToAngle({-1, 0}); }, 180},
        ScalarCase{"VectorToAngleDownRight", [] { return Mathp::VectorToAngle({1, -1}); }, -45},
        ScalarCase{"RateBetweenEqualBoundsGivesMin", [] { return Mathp::RateBetween(3, 3, 10); }, 3},
        ScalarCase{"RateBetweenMiddle", [] { return Mathp::RateBetween(0, 10, 5); }, 0.5f},
        ScalarCase{"RateBetweenClamped", [] { return Mathp::RateBetween(0, 10, 20); }, 1},
        ScalarCase{"RateBetweenReversed", [] { return Mathp::RateBetween(10, 0, 2); }, 0.8f},
        ScalarCase{"LevelizeLowerPiece", [] { return Mathp::Levelize(0.25f, 0.5f, 0.5f); }, 0.25f},
        ScalarCase{"LevelizeUpperPiece", [] { return Mathp::Levelize(0.75f, 0.5f, 0.5f); }, 0.75f},
        ScalarCase{"LevelizeZeroMidPoint", [] { return Mathp::Levelize(0.3f, 0, 0.5f); }, 0},
        ScalarCase{"LevelizeMidPointOne", [] { return Mathp::Levelize(0.9f, 1, 0.5f); }, 1},
        ScalarCase{"ZigzagStart", [] { return Mathp::Zigzag(0, 2, false); }, 0},
        ScalarCase{"ZigzagRising", [] { return Mathp::Zigzag(1, 2, false); }, 1},
        ScalarCase{"ZigzagFalling", [] { return Mathp::Zigzag(3, 2, false); }, 1},
        ScalarCase{"ZigzagFullPeriod", [] { return Mathp::Zigzag(4, 2, false); }, 0},
        ScalarCase{"ZigzagNegativeWraps", [] { return Mathp::Zigzag(-1, 2, false); }, 1},
        ScalarCase{"ZigzagCenterizedPeak", [] { return Mathp::Zigzag(2, 2, true); }, 1},
        ScalarCase{"ZigzagCenterizedTrough", [] { return Mathp::Zigzag(0, 2, true); }, -1},
        ScalarCase{"Average", [] { return Mathp::Average({1, 2, 3, 6}); }, 3},
        ScalarCase{"SnapDown", [] { return Mathp::Snap(7, 5); }, 5},
        ScalarCase{"SnapNegative", [] { return Mathp::Snap(-1, 5); }, -5},
        ScalarCase{"SnapExact", [] { return Mathp::Snap(10, 5); }, 10},
        ScalarCase{"BounceFadeHalf", [] { return Mathp::BounceFade(0.5f, 1); }, 0.5f},
        ScalarCase{"BounceFadeQuarterTwoWaves", [] { return Mathp::BounceFade(0.25f, 2); }, 0.75f},
        ScalarCase{"BounceFadeEnd", [] { return Mathp::BounceFade(1, 3); }, 0},
        ScalarCase{"ZeroCenterAngleAbove", [] { return Mathp::ZeroCenterAngle(190); }, -170},
        ScalarCase{"ZeroCenterAngleBelow", [] { return Mathp::ZeroCenterAngle(-190); }, 170},
        ScalarCase{"ZeroCenterAngle180Stays", [] { return Mathp::ZeroCenterAngle(180); }, 180},
        ScalarCase{"ZeroCenterAngleMinus180Stays", [] { return Mathp::ZeroCenterAngle(-180); }, -180},
        ScalarCase{"ZeroCenterAngleTwoTurns", [] { return Mathp::ZeroCenterAngle(725); }, 5},
        ScalarCase{"ZeroCenterAngleHugeEnds", [] { return std::abs(Mathp::ZeroCenterAngle(1e30f)) <= 180 ? 1.f : 0.f; }, 1},
        ScalarCase{"FlatDistanceIgnoresHeight", [] { return Mathp::FlatDistance({0, 5, 0}, {3, -2, 4}); }, 5},
        ScalarCase{"LoopMaxStaysMax", [] { return Mathp::Loop(10, 0, 10); }, 10},
        ScalarCase{"LoopBelowMin", [] { return Mathp::Loop(-1, 0, 10); }, 9},
        ScalarCase{"LoopTwoSpans", [] { return Mathp::Loop(25, 0, 10); }, 5},
        ScalarCase{"LoopJustAboveMax", [] { return Mathp::Loop(10.5f, 0, 10); }, 0.5f},
        ScalarCase{"LoopMinusSpanGivesMin", [] { return Mathp::Loop(-10, 0, 10); }, 0},
        ScalarCase{"LoopEmptyRange", [] { return Mathp::Loop(5, 10, 0); }, 0},
        ScalarCase{"SmoothStart", [] { return Mathp::Smooth(0); }, 0},
        ScalarCase{"SmoothQuarter", [] { return Mathp::Smooth(0.25f); }, 0.15625f},
        ScalarCase{"SmoothHalf", [] { return Mathp::Smooth(0.5f); }, 0.5f},
        ScalarCase{"SmoothEnd", [] { return Mathp::Smooth(1); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The type of the first argument picks the overload, which lets callers write the expected value
// as a bare braced list.
void ExpectVec(const glm::vec2& actual, const glm::vec2& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
void ExpectVec(const glm::vec4& actual, const glm::vec4& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

TEST(Mathp, NumSuffix) {
    // The last digit picks the suffix except for 11 to 13, which take th; 111 and 112 show that
    // the exception looks at the last two digits, while 101 and 123 follow the usual rule.
    const std::pair<int, const char*> cases[] = {{0, "0th"},     {1, "1st"},     {2, "2nd"},   {3, "3rd"},
                                                 {4, "4th"},     {11, "11th"},   {12, "12th"}, {13, "13th"},
                                                 {21, "21st"},   {22, "22nd"},   {101, "101st"},
                                                 {111, "111th"}, {112, "112th"}, {123, "123rd"}};
    for (auto [n, text] : cases) EXPECT_EQ(Mathp::NumSuffix(n), text) << n;
}

TEST(Mathp, GetIndexAtInsideAndOutsideTheGrid) {
    // 99 is neither the right index, 1 * 4 + 2 = 6, nor the -1 for failure, so both outcomes show
    // that the helper wrote the value.
    int index = 99;
    EXPECT_TRUE(Mathp::GetIndexAt(2, 1, 4, 3, index));
    EXPECT_EQ(index, 6);
    for (auto [x, y] : {std::pair{4, 0}, {-1, 0}, {0, 3}, {0, -1}}) {
        index = 99;
        EXPECT_FALSE(Mathp::GetIndexAt(x, y, 4, 3, index)) << x << "," << y;
        EXPECT_EQ(index, -1);
    }
}

TEST(Mathp, CenterizeRotBringsDownEveryComponentAbove180) {
    // Only values strictly above 180 lose a full turn: 350 - 360 = -10 and 181 - 360 = -179, while
    // 180 stays.
    ExpectVec(Mathp::CenterizeRot({350, 180, 181}), {-10, 180, -179});
}

TEST(Mathp, SnapVectorSnapsEachComponent) {
    ExpectVec(Mathp::SnapVector({7, -1, 10}, 5), {5, -5, 10});
}

TEST(Mathp, ColorMapBlendsEvenlySpreadColours) {
    const glm::vec4 white(1), red(1, 0, 0, 1), blue(0, 0, 1, 1), black(0, 0, 0, 1);
    ExpectVec(Mathp::ColorMap(0.3f, {}), white);
    const glm::vec4 one[] = {blue};
    ExpectVec(Mathp::ColorMap(0.3f, one), blue);
    ExpectVec(Mathp::ColorMap(7.0f, one), blue);
    const glm::vec4 two[] = {red, blue};
    ExpectVec(Mathp::ColorMap(0.25f, two), {0.75f, 0, 0.25f, 1});
    const glm::vec4 three[] = {black, white, red};
    ExpectVec(Mathp::ColorMap(0.0f, three), black);
    ExpectVec(Mathp::ColorMap(0.5f, three), white);
    // Three colours sit at 0, 0.5 and 1, so 0.75 is halfway from white to red.
    ExpectVec(Mathp::ColorMap(0.75f, three), {1, 0.5f, 0.5f, 1});
    ExpectVec(Mathp::ColorMap(1.0f, three), red);
    // Outside 0 to 1 a longer list gives white rather than its nearest end colour; the single
    // colour above came back regardless.
    ExpectVec(Mathp::ColorMap(1.5f, three), white);
    ExpectVec(Mathp::ColorMap(-0.1f, three), white);
}

TEST(Mathp, GetIntersectAtXAndY) {
    ExpectVec(Mathp::GetIntersectAtX({0, 1}, {2, 1}, 4), {4, 3});
    ExpectVec(Mathp::GetIntersectAtY({1, 0}, {1, 2}, 4), {3, 4});
    // A vertical line through x = 1: dir.x is taken as 0.0001, which at x = 1 is exact.
    ExpectVec(Mathp::GetIntersectAtX({1, 0}, {0, 1}, 1), {1, 0});
    // Going one unit in x at 0.0001 per step takes 10000 steps, each adding 1 to y; the wider
    // tolerance allows for float error at that size.
    ExpectVec(Mathp::GetIntersectAtX({1, 0}, {0, 1}, 2), {2, 10000}, 1e-2f);
}

TEST(Mathp, GetBoxIntersectPullsOutsidePointsBackAlongTheCentreRay) {
    const glm::vec2 min(-1, -1), max(1, 1);
    struct Case {
        glm::vec2 from, to;
        bool moved;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, false},  // inside: unchanged
        {{0, 0}, {0, 0}, false},              // at the centre
        {{2, 1}, {1, 0.5f}, true},            // leaves through the right side
        {{1, 3}, {1.0f / 3, 1}, true},        // through the top
        {{2, 4}, {0.5f, 1}, true},            // right first, then still above: the top
        {{-3, -2}, {-1, -2.0f / 3}, true},    // left side
    };
    for (const Case& c : cases) {
        // The helper moves the point in place, so it works on a copy and the message can still
        // show the original.
        glm::vec2 p = c.from;
        EXPECT_EQ(Mathp::GetBoxIntersect(p, min, max), c.moved) << c.from.x << "," << c.from.y;
        ExpectVec(p, c.to);
    }
    // Halving (8, 2) towards the source (0, 0) meets the right side of the box at (4, 1). A ray
    // from the box centre (2, 1) would land at about (4, 1.33), so this shows that the source
    // passed in is used.
    glm::vec2 p(8, 2);  // an off-centre ray source
    EXPECT_TRUE(Mathp::GetBoxIntersect(p, {0, 0}, {0, 0}, {4, 2}));
    ExpectVec(p, {4, 1});
}

TEST(Mathp, GetBoxVectorIntersectFindsTheExit) {
    const glm::vec2 min(-1, -1), max(1, 1);
    ExpectVec(Mathp::GetBoxVectorIntersect({1, 0}, min, max), {1, 0});
    ExpectVec(Mathp::GetBoxVectorIntersect({-1, -1}, min, max), {-1, -1});
    ExpectVec(Mathp::GetBoxVectorIntersect({1, 3}, min, max), {1.0f / 3, 1});
    ExpectVec(Mathp::GetBoxVectorIntersect({0, -2}, min, max), {0, -1});
    ExpectVec(Mathp::GetBoxVectorIntersect({0, 0}, min, max), {0, 0});
    // The vector starts at the box centre, here (2, 1), not at the origin, so going straight up
    // leaves at (2, 2).
    ExpectVec(Mathp::GetBoxVectorIntersect({0, 1}, {0, 0}, {4, 2}), {2, 2});
}

TEST(Mathp, PlaneCast) {
    // The plane holds the points where dot(normal, p) + distance = 0, so -1 with an upward normal
    // lies at y = +1.
    const Mathp::Plane floorAtOne{{0, 1, 0}, -1};  // y = 1
    ExpectVec(Mathp::PlaneCast(engine::Ray({0, 5, 0}, {0, -1, 0}), floorAtOne), {0, 1, 0});
    const Mathp::Plane ground{{0, 1, 0}, 0};
    ExpectVec(Mathp::PlaneCast(engine::Ray({0, 2, 0}, {1, -1, 0}), ground), {2, 0, 0});
    // Behind the origin counts too; a parallel ray gives its origin.
    ExpectVec(Mathp::PlaneCast(engine::Ray({0, -2, 0}, {0, -1, 0}), ground), {0, 0, 0});
    ExpectVec(Mathp::PlaneCast(engine::Ray({1, 2, 3}, {1, 0, 0}), ground), {1, 2, 3});
}

TEST(Mathp, DistributePoints) {
    // Of 10, the shares 1/7, 2/7, 4/7 and 7/7 are 1.43, 2.86, 5.71 and 10, which round to 1, 3, 6
    // and 10. The list is a running total, so its last entry is the full amount.
    EXPECT_EQ(Mathp::DistributePoints(10, 4, 1), (std::vector<int>{1, 3, 6, 10}));  // 1,2,4,7 of 7
    EXPECT_EQ(Mathp::DistributePoints(8, 4, 0), (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(Mathp::DistributePoints(5, 2, 0), (std::vector<int>{2, 5}));  // 2.5 rounds to even
    EXPECT_EQ(Mathp::DistributePoints(7, 1, 3), (std::vector<int>{7}));
    EXPECT_TRUE(Mathp::DistributePoints(7, 0, 3).empty());
}

TEST(Mathp, NumberToColor) {
    // Hue 0 puts red at the top level 0.8 and the others at the floor 0.4. Number 3 lies 0.998
    // into the second sixth of the hue circle, so its red is 0.4 + 0.4 * 0.002 = 0.4008.
    ExpectVec(Mathp::NumberToColor(0), {0.8f, 0.4f, 0.4f, 1});
    // hue 0.333: just short of pure green's sector start
    ExpectVec(Mathp::NumberToColor(3), {0.4008f, 0.8f, 0.4f, 1}, 1e-3f);
    // hue (9 * 0.111) mod 1 = 0.999: back to red, with a trace of blue
    ExpectVec(Mathp::NumberToColor(9), {0.8f, 0.4f, 0.4024f, 1}, 1e-3f);
}

TEST(Mathp, MakePointsOnSphereSpiralsFromPoleToPole) {
    auto points = Mathp::MakePointsOnSphere(50);
    ASSERT_EQ(points.size(), 50u);
    ExpectVec(points.front(), {0, 1, 0});
    // x and z are compared with themselves, so this line tests only y = -1; the length check in
    // the loop holds the other two near zero.
    ExpectVec(points.back(), {points.back().x, -1, points.back().z});
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(glm::length(points[i]), 1.0f, 1e-5f) << i;
        if (i > 0) {
            EXPECT_LT(points[i].y, points[i - 1].y);
        }
    }
    auto three = Mathp::MakePointsOnSphere(3);
    ExpectVec(three[1], {std::cos(2.3999631f), 0, std::sin(2.3999631f)});
    EXPECT_EQ(Mathp::MakePointsOnSphere(1).size(), 1u);
    EXPECT_TRUE(Mathp::MakePointsOnSphere(0).empty());
}

TEST(Mathp, RotateVectorAndGetIntersect) {
    ExpectVec(Mathp::RotateVector({1, 0}, 90), {0, 1});
    ExpectVec(Mathp::RotateVector({1, 2}, 180), {-1, -2});
    ExpectVec(Mathp::GetIntersect({0, 0}, {1, 1}, {2, 0}, {0, 1}), {2, 2});
    // The second line reaches y = 1 after five steps, at x = 3 - 5 = -2. That is behind the first
    // line's start, so lines run both ways from their points.
    ExpectVec(Mathp::GetIntersect({0, 1}, {2, 0}, {3, -4}, {-1, 1}), {-2, 1});
    ExpectVec(Mathp::GetIntersect({5, 5}, {1, 1}, {0, 1}, {2, 2}), {5, 5});  // parallel
}

TEST(Mathp, SmoothLookDirectionTurnsPartWay) {
    const glm::quat identity(1, 0, 0, 0);
    auto forwardOf = [](const glm::quat& q) { return q * glm::vec3(0, 0, 1); };
    ExpectVec(forwardOf(Mathp::SmoothLookDirection(identity, {0, 0, 1}, 0.5f)), {0, 0, 1});
    const float h = std::sqrt(0.5f);
    // Half of the 90 degree turn from z to x is 45 degrees, hence sqrt(0.5) on both axes.
    ExpectVec(forwardOf(Mathp::SmoothLookDirection(identity, {1, 0, 0}, 0.5f)), {h, 0, h});
    // The direction need not be of unit length, and an amount of 2 stops at the target instead of
    // turning past it.
    ExpectVec(forwardOf(Mathp::SmoothLookDirection(identity, {3, 0, 0}, 2.0f)), {1, 0, 0});
    ExpectVec(forwardOf(Mathp::SmoothLookDirection(identity, {1, 0, 0}, 0.0f)), {0, 0, 1});
}

TEST(Mathp, RandomHelpersStayInTheirRanges) {
    testing_support::TestWorld world(7);
    float lowest = 1, highest = -1;
    for (int i = 0; i < 2000; ++i) {
        float c = Mathp::cRan(), ch = Mathp::chRan();
        ASSERT_GE(c, -1.0f);
        ASSERT_LE(c, 1.0f);
        ASSERT_GE(ch, -0.5f);
        ASSERT_LE(ch, 0.5f);
        lowest = std::min(lowest, c);
        highest = std::max(highest, c);
    }
    // The range checks alone would pass for a constant 0; this shows that cRan's draws come near
    // both ends.
    EXPECT_LT(lowest, -0.95f);
    EXPECT_GT(highest, 0.95f);
}

}  // namespace
