/*
 * Checks mesh colliders both through scene queries and directly on their shape. A scaled and
 * raised square is hit by rays from both sides and by a swept sphere, then copied to show that the
 * shape is shared. The second test builds shapes from bad or empty index lists, which must still
 * give something that can be cast against.
 */
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

TEST(MeshCollider, HitsItsTrianglesWhereverItIsPlacedAndSharesItsTree) {
    TestWorld world;
    // A 2 x 2 square in the xz plane, two triangles.
    std::vector<glm::vec3> points{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // Both triangles are wound so that their normals point to +y.
    std::vector<uint32_t> triangles{0, 2, 1, 0, 3, 2};
    GameObject* plate = GameObject::Create("Plate");
    auto* collider = plate->AddComponent<MeshCollider>();
    collider->SetMesh(points, triangles);
    plate->transform().SetPosition({0, 1, 0});
    plate->transform().SetLocalScale({2, 1, 2});

    // The x of 1.5 is outside the unscaled square and is hit only because the scale stretches it
    // to 2.
    std::optional<RaycastHit> ray = Physics::Raycast({1.5f, 3, -1.5f}, {0, -1, 0}, 10);
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->point.y, 1, 1e-5);
    EXPECT_NEAR(ray->normal.y, 1, 1e-5);
    std::optional<RaycastHit> below = Physics::Raycast({0, -3, 0}, {0, 1, 0}, 10);
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->normal.y, -1, 1e-5);                        // two-sided, facing the ray
    EXPECT_FALSE(Physics::Raycast({2.5f, 3, 0}, {0, -1, 0}, 10));  // beyond the scaled edge

    std::vector<RaycastHit> hits = Physics::SphereCastAll({0.5f, 3, 0.5f}, 0.25f, {0, -1, 0}, 10);
    // The sphere comes down on the diagonal shared by both triangles, yet the collider is reported
    // once.
    ASSERT_EQ(hits.size(), 1u);
    // From y = 3 to the plate at 1, less the radius: 2 - 0.25 = 1.75.
    EXPECT_NEAR(hits[0].distance, 1.75f, 2e-3);  // the sweep stops within 0.001 of contact
    EXPECT_NEAR(glm::distance(hits[0].point, glm::vec3(0.5f, 1, 0.5f)), 0, 2e-3);
    EXPECT_NEAR(hits[0].normal.y, 1, 1e-4);

    GameObject* copy = world->objects.Instantiate(*plate);
    // The copy points to the same shape object, so the tree is not built again for it.
    EXPECT_EQ(copy->GetComponent<MeshCollider>()->shape(), collider->shape());
}

TEST(MeshCollider, DropsBadTrianglesWithAWarning) {
    TestWorld world;
    LogCapture log;
    std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // The second triangle uses index 7, but there are only three points.
    std::vector<uint32_t> triangles{0, 2, 1, 0, 1, 7};
    TriangleMeshShape shape(points, triangles);
    EXPECT_EQ(shape.triangleCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "dropped 1 triangles"));
    // Here the -1 is what makes the second triangle invalid, so signed indices need a check below
    // zero too.
    std::vector<int> signedTriangles{0, 2, 1, -1, 1, 2};  // as engine::Mesh keeps them
    EXPECT_EQ(TriangleMeshShape(points, signedTriangles).triangleCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "dropped 1 triangles"));
    // A mesh without triangles is allowed, and a cast against it simply finds nothing.
    TriangleMeshShape empty(points, std::span<const uint32_t>());
    EXPECT_FALSE(empty.Cast({{0.2f, 1, 0.2f}, {0, -1, 0}, 5, 0.1f}));
}

}  // namespace
