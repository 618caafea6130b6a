/*
 * Checks casts of rays and swept spheres against a box. A table of named cases runs through one
 * parameterised test on a box centred on the origin, and the expected contacts are worked out by
 * hand. A separate test covers a box away from the origin and the limit on cast length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/physics/BoxShape.h"

using namespace engine;

namespace {

struct BoxCase {
    std::string name;
    glm::vec3 origin, direction;
    float radius;
    bool hits;
    glm::vec3 point{0}, normal{0};
    float distance = 0;
};

// Makes a failing case print its name in place of its raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxCast : public ::testing::TestWithParam<BoxCase> {};

// The box from (-1, -1, -1) to (1, 1, 1).
TEST_P(BoxCast, FindsTheHandWorkedContact) {
    const BoxCase& c = GetParam();
    BoxShape box({0, 0, 0}, {1, 1, 1});
    // The direction is normalised so that the distance comes back in the units of the table.
    std::optional<ShapeHit> hit = box.Cast({c.origin, glm::normalize(c.direction), 10, c.radius});
    ASSERT_EQ(hit.has_value(), c.hits);
    // Cases that miss leave point, normal and distance at their defaults, so there is nothing more
    // to compare.
    if (!c.hits) return;
    EXPECT_NEAR(hit->distance, c.distance, 1e-5);
    EXPECT_NEAR(glm::distance(hit->point, c.point), 0, 1e-5);
    EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0, 1e-5);
}

const float kCornerY = 1 + std::sqrt(0.25f - 0.08f);

// On the edge the centre is 0.3 to the side, so it rests 0.4 above the top: distance 5 - 1.4 =
// 3.6. At 1.4, 1.4 it is 0.566 from the corner, more than the radius, and passes by.
INSTANTIATE_TEST_SUITE_P(
    Table, BoxCast,
    ::testing::Values(
        BoxCase{"RayOnTop", {0.3f, 5, 0.2f}, {0, -1, 0}, 0, true, {0.3f, 1, 0.2f}, {0, 1, 0}, 4},
        BoxCase{"RayOnSide", {-5, 0.5f, 0}, {1, 0, 0}, 0, true, {-1, 0.5f, 0}, {-1, 0, 0}, 4},
        BoxCase{"RayFromInsideMisses", {0, 0, 0}, {0, -1, 0}, 0, false},
        BoxCase{"RayPointingAwayMisses", {0, 5, 0}, {0, 1, 0}, 0, false},
        BoxCase{"SphereOnTop", {0.3f, 5, 0.2f}, {0, -1, 0}, 0.5f, true, {0.3f, 1, 0.2f}, {0, 1, 0}, 3.5f},
        BoxCase{"SphereOnEdge", {1.3f, 5, 0}, {0, -1, 0}, 0.5f, true, {1, 1, 0}, {0.6f, 0.8f, 0}, 3.6f},
        BoxCase{"SphereOnCorner",
                {1.2f, 5, 1.2f},
                {0, -1, 0},
                0.5f,
                true,
                {1, 1, 1},
                glm::vec3(0.2f, kCornerY - 1, 0.2f) / 0.5f,
                5 - kCornerY},
        BoxCase{"SpherePassesTheCorner", {1.4f, 5, 1.4f}, {0, -1, 0}, 0.5f, false},
        BoxCase{"SphereOverlappingAtStart", {0, 1.2f, 0}, {0, -1, 0}, 0.5f, true, {0, 1, 0}, {0, 1, 0}, 0},
        BoxCase{"SphereCentreInside", {0.2f, 0.9f, 0}, {0, -1, 0}, 0.5f, true, {0.2f, 1, 0}, {0, 1, 0}, 0}),
    [](const auto& info) { return info.param.name; });

TEST(BoxShape, OffCentreBoxAndLengthLimit) {
    // The second argument holds half sizes, so the top face is at -2 + 0.5 = -1.5, 6.5 below the
    // ray's start; a length of 6 falls short.
    BoxShape ground({0, -2, 0}, {10, 0.5f, 10});
    std::optional<ShapeHit> hit = ground.Cast({{3, 5, 3}, {0, -1, 0}, 10, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 6.5f, 1e-5);
    EXPECT_FALSE(ground.Cast({{3, 5, 3}, {0, -1, 0}, 6, 0}));
}

}  // namespace
