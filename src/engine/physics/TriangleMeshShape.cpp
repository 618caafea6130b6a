/*
 * Filters a triangle list into arrays, has Bullet build a tree over them once, and answers ray and
 * sphere casts from that tree. Build leaves the shape without an Impl when no triangle survives,
 * and Cast then finds nothing. Cast clips the path to the scaled bounding box, then either runs a
 * ray test, or for a sphere checks for overlap at the start before sweeping. Both sphere steps
 * take their contact from the nearest triangle point, worked out in doubles by
 * NearestTriangleCallback.
 */
#include "engine/physics/TriangleMeshShape.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

btVector3 ToBt(const glm::dvec3& v) {
    return btVector3(btScalar(v.x), btScalar(v.y), btScalar(v.z));
}
glm::dvec3 FromBt(const btVector3& v) {
    return glm::dvec3(v.x(), v.y(), v.z());
}

// Closest point of triangle abc to p (Ericson, Real-Time Collision Detection, 5.1.5).
glm::dvec3 ClosestOnTriangle(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b,
                             const glm::dvec3& c) {
    // The dot products place p against the corners and edges in turn; the first region that
    // matches returns, and what passes every test projects inside the face.
    glm::dvec3 ab = b - a, ac = c - a, ap = p - a;
    double d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    glm::dvec3 bp = p - b;
    double d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    double vc = d1 * d4 - d3 * d2;
    // Nearest to edge ab. With a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,-2,0): d1 = 4, d3
    // = -12, vc = -128, so the result is a + ab * 4/16 = (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    glm::dvec3 cp = p - c;
    double d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are the corner weights up to a common factor; dividing by their sum makes them
    // add to 1.
    double denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// Finds the triangle point nearest to a sphere's centre among the triangles near it.
struct NearestTriangleCallback : btTriangleCallback {
    glm::dvec3 centre{0};
    double bestDistance = 0;
    glm::dvec3 bestPoint{0};
    bool found = false;

    void processTriangle(btVector3* triangle, int, int) override {
        glm::dvec3 a = FromBt(triangle[0]), b = FromBt(triangle[1]), c = FromBt(triangle[2]);
        glm::dvec3 p = ClosestOnTriangle(centre, a, b, c);
        double distance = glm::distance(p, centre);
        // The found flag lets the first triangle in although bestDistance starts at 0. On a tie
        // the earlier triangle stays.
        if (!found || distance < bestDistance) {
            bestDistance = distance;
            bestPoint = p;
            found = true;
        }
    }
};

}  // namespace

// Bullet reads the two vectors in place and the tree refers to the arrays object, so neither
// vector may change or reallocate after Build. Members are destroyed in reverse order, so the tree
// goes before the data it reads.
struct TriangleMeshShape::Impl {
    std::vector<btScalar> points;  // x, y, z per vertex
    std::vector<int> triangles;    // three per triangle
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

TriangleMeshShape::TriangleMeshShape(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices) {
    Build(vertices, indices);
}

TriangleMeshShape::TriangleMeshShape(std::span<const glm::vec3> vertices, std::span<const int> indices) {
    Build(vertices, indices);
}

template <class Index>
void TriangleMeshShape::Build(std::span<const glm::vec3> vertices, std::span<const Index> indices) {
    auto data = std::make_unique<Impl>();
    data->points.reserve(vertices.size() * 3);
    for (const glm::vec3& v : vertices)
        data->points.insert(data->points.end(), {btScalar(v.x), btScalar(v.y), btScalar(v.z)});
    size_t dropped = 0;
    // Stops at the last whole triangle: 7 indices give two triangles and leave one index over.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        auto outside = [&](Index index) { return index < 0 || size_t(index) >= vertices.size(); };
        if (outside(indices[i]) || outside(indices[i + 1]) || outside(indices[i + 2])) {
            ++dropped;
            continue;
        }
        data->triangles.insert(data->triangles.end(),
                               {int(indices[i]), int(indices[i + 1]), int(indices[i + 2])});
    }
    if (dropped > 0)
        Log::Warning("TriangleMeshShape: dropped " + std::to_string(dropped) +
                     " triangles with indices beyond " + std::to_string(vertices.size()) + " points");
    if (indices.size() % 3 != 0)
        Log::Warning("TriangleMeshShape: " + std::to_string(indices.size()) +
                     " indices is not a whole number of triangles");
    if (data->triangles.empty()) return;  // nothing to hit

    // The box covers only points that kept triangles use, so stray vertices do not widen the
    // region Cast accepts.
    lo = hi = vertices[size_t(data->triangles[0])];
    for (int index : data->triangles) {
        lo = glm::min(lo, vertices[size_t(index)]);
        hi = glm::max(hi, vertices[size_t(index)]);
    }
    data->arrays = std::make_unique<btTriangleIndexVertexArray>(
        int(data->triangles.size() / 3), data->triangles.data(), int(3 * sizeof(int)), int(vertices.size()),
        data->points.data(), int(3 * sizeof(btScalar)));
    data->tree = std::make_unique<btBvhTriangleMeshShape>(data->arrays.get(), true);
    // Set last, so a non-null impl means a finished tree with at least one triangle.
    impl = std::move(data);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
TriangleMeshShape::~TriangleMeshShape() = default;

int TriangleMeshShape::triangleCount() const {
    return impl ? int(impl->triangles.size() / 3) : 0;
}

std::optional<ShapeHit> TriangleMeshShape::Cast(const ShapeCast& cast, glm::vec3 scale) const {
    if (!impl) return std::nullopt;
    double radius = std::max(0.0, double(cast.radius));
    double tMax = double(cast.maxDistance);
    glm::dvec3 d(cast.direction);
    double dLength = glm::length(d);
    // The negated comparisons also turn away NaN lengths and distances.
    if (!(dLength > 0) || !(tMax >= 0)) return std::nullopt;
    d /= dLength;
    glm::dvec3 from(cast.origin);

    // Rejection by the scaled bounding box grown by the radius, which also bounds an endless
    // cast (Bullet needs two finite ends).
    {
        // A negative scale swaps the corners, so they are sorted again: 1..3 scaled by -2 becomes
        // -6..-2. The small margin keeps a flat mesh's box from having no thickness.
        glm::dvec3 a = glm::dvec3(lo) * glm::dvec3(scale), b = glm::dvec3(hi) * glm::dvec3(scale);
        glm::dvec3 boxLo = glm::min(a, b) - radius - 1e-6, boxHi = glm::max(a, b) + radius + 1e-6;
        double t0 = 0, t1 = tMax;
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of faces there is nothing to divide by; the start must already
            // lie between them.
            if (std::fabs(d[i]) < 1e-15) {
                if (from[i] < boxLo[i] || from[i] > boxHi[i]) return std::nullopt;
                continue;
            }
            // From height 5 going straight down, a box of 0..1 gives ta = 5 and tb = 4, swapped to
            // enter at 4 and leave at 5.
            double ta = (boxLo[i] - from[i]) / d[i], tb = (boxHi[i] - from[i]) / d[i];
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            if (t0 > t1) return std::nullopt;
        }
        // Only the far end is shortened; the cast still starts at the origin, so an overlap there
        // is still seen. Bullet's hit fractions below are fractions of this clipped length.
        tMax = t1;
    }
    glm::dvec3 to = from + d * tMax;

    // Scaling wraps the tree without rebuilding it; unscaled meshes skip the wrapper.
    bool unit = scale == glm::vec3(1);
    btScaledBvhTriangleMeshShape scaled(impl->tree.get(), btVector3(scale.x, scale.y, scale.z));
    const btConcaveShape* shape = unit ? static_cast<const btConcaveShape*>(impl->tree.get()) : &scaled;
    btCollisionObject object;
    object.setCollisionShape(const_cast<btConcaveShape*>(shape));
    btTransform identity = btTransform::getIdentity();
    btTransform fromTransform(btQuaternion::getIdentity(), ToBt(from));
    btTransform toTransform(btQuaternion::getIdentity(), ToBt(to));

    ShapeHit hit;
    if (radius == 0) {
        btCollisionWorld::ClosestRayResultCallback result(ToBt(from), ToBt(to));
        btCollisionWorld::rayTestSingle(fromTransform, toTransform, &object, shape, identity, result);
        if (!result.hasHit()) return std::nullopt;
        glm::dvec3 normal = FromBt(result.m_hitNormalWorld);
        // Triangles are hit from both sides, so the normal is turned against the ray.
        if (glm::dot(normal, d) > 0) normal = -normal;
        hit.distance = float(result.m_closestHitFraction * tMax);
        hit.point = glm::vec3(from + d * double(hit.distance));
        hit.normal = glm::vec3(glm::normalize(normal));
        return hit;
    }

    // Overlap at the start: the nearest triangle among those touching the sphere's box.
    NearestTriangleCallback nearest;
    nearest.centre = from;
    btScalar r = btScalar(radius);
    btVector3 reach(r, r, r);
    shape->processAllTriangles(&nearest, ToBt(from) - reach, ToBt(from) + reach);
    // The query works on boxes and can return triangles the sphere misses: for radius 1, a corner
    // at offset (0.9, 0.9, 0) is in the box but 1.27 away.
    if (nearest.found && nearest.bestDistance <= radius) {
        glm::dvec3 gap = from - nearest.bestPoint;
        double gapLength = glm::length(gap);
        hit.distance = 0;
        hit.point = glm::vec3(nearest.bestPoint);
        // With the centre on the triangle the gap has no direction, so the normal points back
        // along the cast.
        hit.normal = gapLength > 1e-9 ? glm::vec3(gap / gapLength) : -glm::vec3(d);
        return hit;
    }

    btSphereShape sphere(r);
    btCollisionWorld::ClosestConvexResultCallback result(ToBt(from), ToBt(to));
    btCollisionWorld::objectQuerySingle(&sphere, fromTransform, toTransform, &object, shape, identity, result,
                                        0);
    if (!result.hasHit()) return std::nullopt;
    hit.distance = float(result.m_closestHitFraction * tMax);
    glm::dvec3 centre = from + d * double(hit.distance);
    // Bullet's sweep finds the time of contact well (it stops within 0.001 of the surface), but
    // its point and normal come from an earlier step and can be off by degrees. Take them from
    // the triangles nearest to the centre where the sweep stopped instead.
    NearestTriangleCallback contact;
    contact.centre = centre;
    // Wider than the sphere, since the sweep can stop just short of the surface; radius 0.1
    // searches 0.16 each way.
    btVector3 around(r * 1.5f + 0.01f, r * 1.5f + 0.01f, r * 1.5f + 0.01f);
    shape->processAllTriangles(&contact, ToBt(centre) - around, ToBt(centre) + around);
    glm::dvec3 point = contact.found ? contact.bestPoint : FromBt(result.m_hitPointWorld);
    glm::dvec3 gap = centre - point;
    double gapLength = glm::length(gap);
    glm::dvec3 normal = gapLength > 1e-9 ? gap / gapLength : glm::normalize(FromBt(result.m_hitNormalWorld));
    // Turns only the normal borrowed from Bullet; one taken from the gap already points to the
    // centre.
    if (glm::dot(normal, d) > 0 && gapLength <= 1e-9) normal = -normal;
    hit.normal = glm::vec3(normal);
    hit.point = glm::vec3(point);
    return hit;
}

}  // namespace engine
