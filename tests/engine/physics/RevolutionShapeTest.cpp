#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "PanProfile.h"
#include "engine/core/Random.h"
#include "engine/physics/RevolutionShape.h"
#include "engine/physics/TriangleMeshShape.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

struct CastCase {
    std::string name;
    glm::vec3 origin, direction;
    float radius, maxDistance;
    bool hits;
    glm::vec3 point{0}, normal{0};
    float distance = 0;
};

void PrintTo(const CastCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Text(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

const double s3 = std::sqrt(3.0);

class PanCast : public ::testing::TestWithParam<CastCase> {};

TEST_P(PanCast, FindsTheHandWorkedContact) {
    const CastCase& c = GetParam();
    RevolutionShape pan(PanProfile());
    std::optional<ShapeHit> hit = pan.Cast({c.origin, glm::normalize(c.direction), c.maxDistance, c.radius});
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit->distance, c.distance, 1e-5);
    EXPECT_NEAR(glm::distance(hit->point, c.point), 0, 1e-5) << Text(hit->point);
    EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0, 1e-5) << Text(hit->normal);
}

// Centre of the sphere that rests on the fillet at r = 1.35: 0.4 from the arc's centre.
const float kFilletSphereY = float(0.5 - std::sqrt(0.16 - 0.25 * 0.25));
const glm::vec2 kFilletFoot =
    glm::vec2(1.1f, 0.5f) + 0.5f * glm::normalize(glm::vec2(0.25f, kFilletSphereY - 0.5f));

INSTANTIATE_TEST_SUITE_P(
    Table, PanCast,
    ::testing::Values(
        CastCase{"RayOnBottom", {0.5f, 5, 0}, {0, -1, 0}, 0, 10, true, {0.5f, 0, 0}, {0, 1, 0}, 5},
        CastCase{"RayOnBottomFromBelow", {0, -2, 0.5f}, {0, 1, 0}, 0, 10, true, {0, 0, 0.5f}, {0, -1, 0}, 2},
        CastCase{"RayOnFillet",
                 {0, 5, -1.35f},
                 {0, -1, 0},
                 0,
                 10,
                 true,
                 {0, float(0.5 - 0.25 * s3), -1.35f},
                 {0, float(s3 / 2), 0.5f},
                 float(5 - (0.5 - 0.25 * s3))},
        CastCase{"RayOnWall",
                 {1.6f, 5, 0},
                 {0, -1, 0},
                 0,
                 10,
                 true,
                 {1.6f, float(kArcEndY + (1.6 - kArcEndR) * s3), 0},
                 {float(-s3 / 2), 0.5f, 0},
                 float(5 - (kArcEndY + (1.6 - kArcEndR) * s3))},
        CastCase{"RayOutwardHitsWallFromInside",
                 {0, 0.3f, 0},
                 {1, 0, 0},
                 0,
                 10,
                 true,
                 {float(kArcEndR + 0.05 / s3), 0.3f, 0},
                 {float(-s3 / 2), 0.5f, 0},
                 float(kArcEndR + 0.05 / s3)},
        CastCase{"RayBeyondLipMisses", {1.7f, 5, 0}, {0, -1, 0}, 0, 10, false},
        CastCase{"RayTooShort", {0.5f, 5, 0}, {0, -1, 0}, 0, 4.9f, false},
        CastCase{"SphereOnBottom", {0.5f, 5, 0}, {0, -1, 0}, 0.1f, 10, true, {0.5f, 0, 0}, {0, 1, 0}, 4.9f},
        CastCase{"SphereOnAxis", {0, 1, 0}, {0, -1, 0}, 0.1f, 10, true, {0, 0, 0}, {0, 1, 0}, 0.9f},
        CastCase{"SphereOnFillet",
                 {1.35f, 5, 0},
                 {0, -1, 0},
                 0.1f,
                 10,
                 true,
                 {kFilletFoot.x, kFilletFoot.y, 0},
                 glm::normalize(glm::vec3(1.35f - kFilletFoot.x, kFilletSphereY - kFilletFoot.y, 0)),
                 5 - kFilletSphereY},
        CastCase{"SphereOnLipFromOutside",
                 {-3, float(kLipY), 0},
                 {1, 0, 0},
                 0.1f,
                 10,
                 true,
                 {float(-kLipR), float(kLipY), 0},
                 {-1, 0, 0},
                 float(3 - kLipR - 0.1)},
        CastCase{"SphereUnderBottom",
                 {0.3f, -1, 0.3f},
                 {0, 1, 0},
                 0.1f,
                 10,
                 true,
                 {0.3f, 0, 0.3f},
                 {0, -1, 0},
                 0.9f},
        CastCase{"SphereOverlappingAtStart",
                 {0.2f, 0.05f, 0},
                 {0, -1, 0},
                 0.1f,
                 10,
                 true,
                 {0.2f, 0, 0},
                 {0, 1, 0},
                 0},
        CastCase{"SpherePassesOutside", {2, 5, 0}, {0, -1, 0}, 0.1f, 10, false}),
    [](const auto& info) { return info.param.name; });

TEST(RevolutionShape, FastSphereDoesNotTunnelThroughTheBottom) {
    RevolutionShape pan(PanProfile());
    // 1,000 units in one step: a sweep, not a sample at the end.
    std::optional<ShapeHit> hit = pan.Cast({{0.4f, 500, 0.2f}, {0, -1, 0}, 1000, 0.1f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0, 1e-5);
    EXPECT_NEAR(hit->distance, 499.9f, 1e-3);
}

TEST(RevolutionProfile, TriangulationLiesOnTheSurfaceWithItsFrontNormals) {
    RevolutionProfile profile = PanProfile();
    RevolutionShape pan(profile);
    TriangleMeshData mesh = profile.Triangulate(24, 10);
    ASSERT_EQ(mesh.vertices.size(), mesh.normals.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // A point just in front of each vertex is nearest to that vertex, on the front side.
        glm::vec3 front = mesh.vertices[i] + 0.01f * mesh.normals[i];
        std::optional<ShapeHit> nearest = pan.ClosestPoint(front);
        ASSERT_TRUE(nearest);
        EXPECT_NEAR(nearest->distance, 0.01f, 1e-5) << "vertex " << i;
        EXPECT_NEAR(glm::distance(nearest->normal, mesh.normals[i]), 0, 1e-4) << "vertex " << i;
    }
    // Every triangle faces its vertices' normals (counter-clockwise from the front); none is a
    // sliver at the axis.
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        glm::vec3 a = mesh.vertices[mesh.indices[t]], b = mesh.vertices[mesh.indices[t + 1]],
                  c = mesh.vertices[mesh.indices[t + 2]];
        glm::vec3 face = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(face), 1e-6f);
        EXPECT_GT(glm::dot(face, mesh.normals[mesh.indices[t]]), 0);
    }
}

TEST(RevolutionProfile, RefusesPiecesLeftOfTheAxisWithAnError) {
    TestWorld world;
    LogCapture log;
    RevolutionProfile profile({-0.5f, 0});  // moved onto the axis
    EXPECT_EQ(profile.start(), glm::vec2(0, 0));
    profile.LineTo({1, 0}).TurnArc(1.5f, 260);  // would curl back past the axis: left out whole
    EXPECT_EQ(profile.segments().size(), 1u);
    profile.LineTo({-1, 1});  // ends on the axis
    EXPECT_EQ(profile.end(), glm::vec2(0, 1));
    EXPECT_EQ(log.ErrorCount(), 3u);
    RevolutionProfile none;
    none.Line(1).TurnArc(1, 30);  // nothing to continue
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(log.ErrorCount(), 5u);
}

TEST(RevolutionShape, EmptyProfileNeverHits) {
    RevolutionShape nothing{RevolutionProfile()};
    EXPECT_FALSE(nothing.Cast({{0, 1, 0}, {0, -1, 0}, 10, 0.1f}));
    EXPECT_FALSE(nothing.ClosestPoint({0, 1, 0}));
}

TEST(RevolutionShape, ConeApexAndSphericalCapHaveExactContacts) {
    // A cone from its apex on the axis, and a spherical cap of radius 2 centred on the axis.
    RevolutionProfile cone({0, 1});
    cone.LineTo({1, 0});
    RevolutionShape coneShape(cone);
    std::optional<ShapeHit> apex = coneShape.Cast({{0, 3, 0}, {0, -1, 0}, 10, 0.1f});
    ASSERT_TRUE(apex);
    EXPECT_NEAR(apex->distance, 1.9f, 1e-5);  // the apex is a point: the sphere rests on it
    EXPECT_NEAR(glm::distance(apex->point, glm::vec3(0, 1, 0)), 0, 1e-5);

    RevolutionProfile cap({0, -2});
    cap.LineTo({1e-4f, -2});  // a tiny flat centre, then the sphere
    cap.TurnArc(2, 60);
    RevolutionShape bowl(cap);
    std::optional<ShapeHit> inside =
        bowl.Cast({{0.5f, 0, 0.5f}, glm::normalize(glm::vec3(1, -1, 0)), 10, 0.25f});
    ASSERT_TRUE(inside);
    // The centre stops 1.75 from the sphere's centre (the origin), along the cast.
    glm::vec3 centre = glm::vec3(0.5f, 0, 0.5f) + inside->distance * glm::normalize(glm::vec3(1, -1, 0));
    EXPECT_NEAR(glm::length(centre), 1.75f, 1e-4);
    EXPECT_NEAR(glm::length(inside->point), 2, 1e-4);
}

// Sphere tracing along the cast with the shape's own nearest-point query: the distance to the
// surface changes by at most the distance travelled, so stepping by the gap never passes the
// first contact. An independent answer for any profile and any direction.
std::optional<float> MarchedContact(const RevolutionShape& shape, const ShapeCast& cast) {
    double t = 0;
    for (int step = 0; step < 200000 && t <= cast.maxDistance; ++step) {
        double gap = shape.ClosestPoint(cast.origin + float(t) * cast.direction)->distance - cast.radius;
        if (gap <= 2e-6) return float(t);
        t += std::max(gap, 1e-5);
    }
    return std::nullopt;
}

struct NamedProfile {
    std::string name;
    RevolutionProfile profile;
};

std::vector<NamedProfile> Profiles() {
    std::vector<NamedProfile> all;
    all.push_back({"pan", PanProfile()});
    RevolutionProfile dish({0, 0});  // a plate with a lip rolled over outward
    dish.LineTo({0.9f, 0}).TurnArc(0.6f, 20).Line(0.4f).TurnArc(0.04f, -150);
    all.push_back({"dish", dish});
    glm::vec2 bowl[] = {{0, -0.2f}, {0.5f, -0.2f}, {0.8f, 0.1f}, {0.8f, 0.3f}};  // sharp corners
    all.push_back({"cornered bowl", RevolutionProfile::Polyline(bowl)});
    RevolutionProfile ring({0.6f, 0});  // a torus-like ring starting off the axis
    ring.LineTo({0.7f, 0}).TurnArc(0.15f, 180);
    all.push_back({"ring", ring});
    return all;
}

TEST(RevolutionShape, MatchesAMarchedReferenceFromEveryDirection) {
    Random random(11);
    for (const NamedProfile& named : Profiles()) {
        RevolutionShape shape(named.profile);
        int hits = 0;
        for (int i = 0; i < 300; ++i) {
            glm::vec3 origin(random.Range(-2.0f, 2.0f), random.Range(0.6f, 1.5f), random.Range(-2.0f, 2.0f));
            glm::vec3 target(random.Range(-1.0f, 1.0f), random.Range(-0.3f, 0.3f), random.Range(-1.0f, 1.0f));
            if (i % 5 == 0) target = origin - glm::vec3(0, 2, 0);  // straight down, the closed form
            if (i % 5 == 1)
                target = origin + glm::vec3(2e-5f * float(i % 7), -2, 1e-6f);  // nearly straight down
            float radius = i % 3 == 0 ? 0.2f : 0.05f;
            ShapeCast cast{origin, glm::normalize(target - origin), 4, radius};
            std::optional<ShapeHit> exact = shape.Cast(cast);
            std::optional<float> marched = MarchedContact(shape, cast);
            SCOPED_TRACE(named.name + ", cast " + std::to_string(i));
            if (exact.has_value() != marched.has_value()) {
                // Only a graze may fall either way: the closest pass is within the marching slack.
                float closest = 1e9f;
                for (float t = 0; t <= 4; t += 1e-3f)
                    closest =
                        std::min(closest, shape.ClosestPoint(cast.origin + t * cast.direction)->distance);
                EXPECT_NEAR(closest, radius, 1e-3f)
                    << (exact ? "only the exact cast hits" : "only the march hits");
                continue;
            }
            if (!exact) continue;
            ++hits;
            EXPECT_NEAR(exact->distance, *marched, 2e-4f);
            // The contact is on the surface, one radius from the centre, along the normal.
            glm::vec3 centre = cast.origin + exact->distance * cast.direction;
            EXPECT_NEAR(shape.ClosestPoint(exact->point)->distance, 0, 1e-5f);
            EXPECT_NEAR(glm::distance(centre, exact->point + radius * exact->normal), 0, 1e-4f);
        }
        EXPECT_GT(hits, 60) << named.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Against Bullet on a triangulation of the same pan
// ---------------------------------------------------------------------------------------------

TEST(RevolutionShape, AgreesWithBulletOnTheTriangulatedPan) {
    constexpr int kSides = 128;
    constexpr float kArcStepDegrees = 3;
    RevolutionProfile profile = PanProfile();
    RevolutionShape pan(profile);
    TriangleMeshData mesh = profile.Triangulate(kSides, kArcStepDegrees);
    TriangleMeshShape triangles(mesh.vertices, mesh.indices);

    // The triangles are inscribed: they sag inside the true surface by at most the chord depth
    // around the lip plus the chord depth along the fillet, and their normals are off by at most
    // the angle between neighbouring facets in each direction.
    const double aroundStep = 2 * std::numbers::pi / kSides;
    const double alongStep = kArcStepDegrees * std::numbers::pi / 180;
    const double sag = kLipR * (1 - std::cos(aroundStep / 2)) + kFilletRadius * (1 - std::cos(alongStep / 2));
    const double normalTolerance = std::hypot(aroundStep, alongStep);  // radians
    const float radius = 0.1f;
    // Bullet's sweep is conservative: it stops once the gap is under 0.001.
    const double bulletGap = 1e-3;
    const double pointTolerance = sag + radius * normalTolerance + bulletGap;

    Random random(7);
    int compared = 0, bothMissed = 0;
    for (int i = 0; i < 400; ++i) {
        // Mostly straight down as the game casts, some steep, some oblique.
        float angle = random.Range(0.0f, 2 * float(std::numbers::pi));
        float r = random.Range(0.0f, 1.9f);
        glm::vec3 origin(r * std::cos(angle), random.Range(1.0f, 2.0f), r * std::sin(angle));
        glm::vec3 direction(0, -1, 0);
        if (i % 4 == 1)
            direction = glm::normalize(glm::vec3(random.Range(-0.3f, 0.3f), -1, random.Range(-0.3f, 0.3f)));
        if (i % 4 == 2)
            direction = glm::normalize(
                glm::vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, -0.2f), random.Range(-1.0f, 1.0f)));
        float castRadius = i % 4 == 3 ? 0.0f : radius;
        ShapeCast cast{origin, direction, 4, castRadius};
        std::optional<ShapeHit> exact = pan.Cast(cast);
        std::optional<ShapeHit> reference = triangles.Cast(cast);
        SCOPED_TRACE("cast " + std::to_string(i) + " from " + Text(origin) + " along " + Text(direction) +
                     ", radius " + std::to_string(castRadius));
        if (!exact && !reference) {
            ++bothMissed;
            continue;
        }
        // Casts that graze the lip may fall either side of the polygonal edge.
        auto nearLip = [&](const ShapeHit& h) {
            return std::fabs(glm::length(glm::vec2(h.point.x, h.point.z)) - kLipR) < 5 * pointTolerance;
        };
        if (exact.has_value() != reference.has_value()) {
            const ShapeHit& only = exact ? *exact : *reference;
            EXPECT_TRUE(nearLip(only))
                << "only " << (exact ? "the analytic shape" : "Bullet") << " hits, at " << Text(only.point);
            continue;
        }
        if (nearLip(*exact)) continue;
        // The travel difference is the sag seen along the cast.
        double incidence = std::max(0.2, double(std::fabs(glm::dot(exact->normal, direction))));
        EXPECT_NEAR(exact->distance, reference->distance, (sag + bulletGap) / incidence + 1e-4);
        EXPECT_LT(glm::distance(exact->point, reference->point), pointTolerance / incidence);
        EXPECT_LT(std::acos(std::min(1.0f, glm::dot(exact->normal, reference->normal))),
                  normalTolerance * 1.2 + 1e-3);
        ++compared;
    }
    EXPECT_GT(compared, 250);
    EXPECT_GT(bothMissed, 10);
}

}  // namespace
