/*
 * Checks the mesh's arrays and the bookkeeping around them. Each setter validates its data against
 * the current points, and a setter given different data gives its channel a new change stamp, by
 * which a renderer can tell what to upload again. Points come first: triangles and colours are
 * checked against their count, and setting fewer points later cuts the rest to fit. Bounds follow
 * the points without a separate call, while normals are computed on request.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using engine::Mesh;

namespace {

Mesh Quad() {
    // A unit square in the XZ plane, clockwise seen from above: its front faces +Y.
    Mesh m("quad");
    m.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    m.SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

}  // namespace

TEST(Mesh, CopyIsIndependentAndCountsAsChanged) {
    Mesh original = Quad();
    original.SetColors(std::vector<glm::vec4>(4, glm::vec4(0.5f, 0.5f, 0.5f, 1)));
    Mesh copy(original);
    ASSERT_EQ(copy.vertexCount(), 4);
    EXPECT_EQ(copy.triangles(), original.triangles());
    EXPECT_EQ(copy.colors(), original.colors());
    // A renderer that uploaded the original must not take the copy for it.
    EXPECT_NE(copy.changeStamp(Mesh::Channel::Positions), original.changeStamp(Mesh::Channel::Positions));

    copy.SetColors(std::vector<glm::vec4>(4, glm::vec4(0)));
    // This is a copy of the points, so the edit reaches the mesh only through SetVertices.
    auto moved = copy.vertices();
    moved[0].y = 3;
    copy.SetVertices(moved);
    EXPECT_EQ(original.colors()[0], glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(original.vertices()[0], glm::vec3(0));
    EXPECT_FLOAT_EQ(original.bounds().max().y, 0);
    EXPECT_FLOAT_EQ(copy.bounds().max().y, 3);
}

TEST(Mesh, SettersStampOnlyWhatChanged) {
    Mesh m = Quad();
    const auto triangles = m.changeStamp(Mesh::Channel::Triangles);
    const auto colors = m.changeStamp(Mesh::Channel::Colors);
    m.SetVertices(m.vertices());
    EXPECT_EQ(m.changeStamp(Mesh::Channel::Triangles), triangles);
    EXPECT_EQ(m.changeStamp(Mesh::Channel::Colors), colors);
    m.SetColors(std::vector<glm::vec4>(4, glm::vec4(1)));
    EXPECT_NE(m.changeStamp(Mesh::Channel::Colors), colors);
    // The same data again stamps nothing (a mesh rewritten every frame while it stands still).
    const auto positions = m.changeStamp(Mesh::Channel::Positions);
    const auto newColors = m.changeStamp(Mesh::Channel::Colors);
    m.SetVertices(m.vertices());
    m.SetColors(m.colors());
    m.SetTriangles(m.GetTriangles(0));
    EXPECT_EQ(m.changeStamp(Mesh::Channel::Positions), positions);
    EXPECT_EQ(m.changeStamp(Mesh::Channel::Colors), newColors);
    EXPECT_EQ(m.changeStamp(Mesh::Channel::Triangles), triangles);
    // Still four points, so the existing triangles stay valid and only the data differs.
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 1}});
    EXPECT_NE(m.changeStamp(Mesh::Channel::Positions), positions);
}

TEST(Mesh, BoundsHoldEveryPoint) {
    Mesh m;
    m.SetVertices({{-1, 2, 0.5f}, {3, -2, 0}, {0, 0, -4}});
    EXPECT_EQ(m.bounds().min(), glm::vec3(-1, -2, -4));
    EXPECT_EQ(m.bounds().max(), glm::vec3(3, 2, 0.5f));
    // The centre is the middle of the box, not the mean of the points: z runs from -4 to 0.5,
    // giving -1.75.
    EXPECT_EQ(m.bounds().center, glm::vec3(1, 0, -1.75f));
    m.Clear();
    EXPECT_EQ(m.bounds().size(), glm::vec3(0));
}

TEST(Mesh, RecalculateNormalsFacesTheClockwiseSide) {
    Mesh m = Quad();
    // For triangle 0, 1, 2 the edges from point 0 are (0, 0, 1) and (1, 0, 1), whose cross product
    // is (0, 1, 0).
    m.RecalculateNormals();
    for (const glm::vec3& n : m.normals()) ExpectNear(n, {0, 1, 0});
}

TEST(Mesh, RecalculateNormalsWeighsFacesByArea) {
    // Point 0 is shared by a big face looking +Y and a small one looking -Z.
    Mesh m;
    m.SetVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    m.SetTriangles({0, 1, 2, 0, 3, 4});
    m.RecalculateNormals();
    // Face areas 2 (up) and 0.5 (toward -Z): sum (0, 4, 0) + (0, 0, -1), normalised.
    ExpectNear(m.normals()[0], glm::normalize(glm::vec3(0, 4, -1)));
    // Point 3 belongs to the small face alone, so the big one has no pull on it.
    ExpectNear(m.normals()[3], {0, 0, -1});
    ExpectNear(m.normals()[5], {0, 0, 0});  // used by no triangle
}

TEST(Mesh, RejectsArraysThatDoNotMatchThePoints) {
    testing_support::LogCapture log;
    Mesh m = Quad();
    // Three colours for four points are refused whole, leaving the array empty.
    m.SetColors(std::vector<glm::vec4>(3, glm::vec4(1)));
    EXPECT_TRUE(m.colors().empty());
    // Index 4 is past the last point, 3, and the next call's two indices make no whole triangle.
    // Both leave the old six indices in place.
    m.SetTriangles({0, 1, 4});
    m.SetTriangles({0, 1});
    EXPECT_EQ(m.triangles().size(), 6u);
    EXPECT_EQ(log.ErrorCount(), 3u) << log.Dump();
}

TEST(Mesh, FewerPointsDropTrianglesThatNoLongerFitAndResizeTheOtherArrays) {
    testing_support::LogCapture log;
    Mesh m = Quad();
    m.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Both triangles use point 2, which is gone, so neither can stay. The four UVs are cut to two.
    m.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(m.triangles().empty());
    EXPECT_EQ(m.uv().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "triangles dropped"));
}

TEST(Mesh, SubMeshesKeepTheirOwnTriangles) {
    Mesh m = Quad();
    m.SetSubMeshCount(2);
    // Filled in reverse on purpose: the joined list follows submesh number, not the order of the
    // calls, so submesh 1 starts at index 3.
    m.SetTriangles({0, 2, 3}, 1);
    m.SetTriangles({0, 1, 2}, 0);
    EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(m.GetIndexStart(1), 3);
    // Lowering the count removes the last submesh's triangles and keeps those of submesh 0.
    m.SetSubMeshCount(1);
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
}
